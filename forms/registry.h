// Names by which the scenario driver reaches procedures and variables.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/value.h"

namespace forms {

using Procedure = std::function<std::optional<Value>(const std::vector<Value>& args)>;

struct Variable {
    // index is -1 for a scalar. Reading an element that does not exist raises error 9.
    std::function<Value(int index)> get;
    std::function<void(int index, const Value& v)> set;
    bool is_array = false;
    bool is_flag = false;       // an integer flag prints as True/False
};

// Converting a Value to a procedure's argument type.
template <class T>
T argument_as(const Value& v)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) return v;
    else if constexpr (std::is_same_v<U, bool>) return v.truthy();
    else if constexpr (std::is_same_v<U, std::string>) return v.to_text();
    else if constexpr (std::is_same_v<U, std::int16_t>) return v.to_int16();
    else if constexpr (std::is_same_v<U, std::uint8_t>) return to_byte(v.to_number());
    else if constexpr (std::is_integral_v<U>) return static_cast<U>(v.to_int32());
    else if constexpr (std::is_floating_point_v<U>) return static_cast<U>(v.to_number());
    else static_assert(sizeof(U) == 0, "unsupported argument type");
}

class Registry {
public:
    // Names are "Proc" for the main window, "Window.Proc" or "Module.Proc" otherwise.
    void add_procedure(std::string name, std::size_t arity, Procedure p);

    // Binds a procedure taking ordinary typed arguments.
    template <class R, class... Args>
    void procedure(std::string name, std::function<R(Args...)> fn)
    {
        add_procedure(std::move(name), sizeof...(Args),
                      [fn](const std::vector<Value>& args) -> std::optional<Value> {
                          return invoke(fn, args, std::index_sequence_for<Args...>{});
                      });
    }

    void add_variable(std::string name, Variable v);

    // Binds a scalar variable held elsewhere (a member of a window or module).
    template <class T>
    void variable(std::string name, T& ref, bool is_flag = false)
    {
        add_variable(std::move(name),
                     Variable{[&ref](int) { return Value(ref); },
                              [&ref](int, const Value& v) { ref = argument_as<T>(v); }, false, is_flag});
    }
    void flag(std::string name, std::int16_t& ref) { variable(std::move(name), ref, true); }

    // Binds an array variable with a fixed lower bound.
    template <class T, std::size_t N>
    void array(std::string name, T (&arr)[N], int lower = 0)
    {
        auto at = [&arr, lower](int i) -> T& {
            if (i < lower || i >= lower + static_cast<int>(N)) raise(kSubscriptOutOfRange);
            return arr[i - lower];
        };
        add_variable(std::move(name), Variable{[at](int i) { return Value(at(i)); },
                                               [at](int i, const Value& v) { at(i) = argument_as<T>(v); },
                                               true, false});
    }

    struct ProcedureEntry {
        std::size_t arity;
        Procedure fn;
    };
    const ProcedureEntry* find_procedure(std::string_view name) const;
    const Variable* find_variable(std::string_view name) const;

private:
    template <class R, class... Args, std::size_t... I>
    static std::optional<Value> invoke(const std::function<R(Args...)>& fn, const std::vector<Value>& args,
                                       std::index_sequence<I...>)
    {
        // Held as lvalues so that handlers taking arguments by reference can be called too.
        std::tuple<std::remove_cvref_t<Args>...> values{argument_as<Args>(args[I])...};
        if constexpr (std::is_void_v<R>) {
            fn(std::get<I>(values)...);
            return std::nullopt;
        } else {
            return Value(fn(std::get<I>(values)...));
        }
    }

    std::map<std::string, ProcedureEntry, std::less<>> procedures_;
    std::map<std::string, Variable, std::less<>> variables_;
};

}  // namespace forms
