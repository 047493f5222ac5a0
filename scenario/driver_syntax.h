// The words of a scenario line: tokens, literals, key names, and how values print.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/value.h"

namespace scenario {

// Why a line cannot be carried out.
struct Problem {
    enum class Kind {
        ScriptWrong,    // unknown names, bad syntax
        Refused,        // input a person could not give now
        ExpectFailed,
    };
    Kind kind;
    std::string reason;
};

[[noreturn]] void script_wrong(std::string reason);
[[noreturn]] void refuse(std::string reason);

struct Token {
    std::string text;
    bool quoted = false;
};

// Blank-separated tokens. "..." is one token (\" \\ \r \n \t escape); a bare token starting
// with '#' comments out the rest of the line.
std::vector<Token> split_line(std::string_view line);

// A whole decimal number and nothing else.
std::optional<std::int64_t> whole_number(std::string_view text);

// A literal as code writes it: a quoted text, True/False, Empty, &H hex, a number; any other
// bare word stands for its text.
forms::Value literal(const Token& token);

struct KeyStroke {
    std::int16_t code = 0;
    std::int16_t shift = 0;
    char ch = 0;            // what KeyPress receives, 0 for none
};

// "w", "Shift+Tab", "Alt+P", "Enter", "F1", ...
std::optional<KeyStroke> key_stroke(std::string_view name);

// A value as the transcript prints it. Texts print as they are and compare quoted.
struct Shown {
    std::string text;
    bool is_text = false;
    bool operator==(const Shown&) const = default;
};

enum class Style { Plain, Colour, Flag };

Shown shown(const forms::Value& v, Style style = Style::Plain);
inline Shown bare(std::string text) { return Shown{std::move(text), false}; }
Shown shown_error(int number);

// For a line of the transcript: texts stay on one line.
std::string one_line(const Shown& s);
// For a failure message: texts quoted.
std::string described(const Shown& s);

}  // namespace scenario
