/*
 * Adding an existing name replaces its entry. Lookups take a string_view through the transparent
 * comparator and return a pointer into the map, or nullptr when the name is absent.
 */
#include "forms/registry.h"

namespace forms {

void Registry::add_procedure(std::string name, std::size_t arity, Procedure p)
{
    procedures_[std::move(name)] = ProcedureEntry{arity, std::move(p)};
}

void Registry::add_variable(std::string name, Variable v) { variables_[std::move(name)] = std::move(v); }

const Registry::ProcedureEntry* Registry::find_procedure(std::string_view name) const
{
    auto it = procedures_.find(name);
    return it == procedures_.end() ? nullptr : &it->second;
}

const Variable* Registry::find_variable(std::string_view name) const
{
    auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : &it->second;
}

}  // namespace forms
