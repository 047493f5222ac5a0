/*
 * Declares one builder function per window, each returning that window's forms::Layout.
 */
#pragma once
#include "forms/layout.h"
namespace ui {
forms::Layout pelorns_layout();
forms::Layout frmlevel_layout();
forms::Layout computes_layout();
forms::Layout splash_layout();
forms::Layout pause_layout();
}
