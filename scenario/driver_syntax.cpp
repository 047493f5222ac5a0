/*
 * Turns a scenario line into tokens, then into values and key strokes, and turns values back into
 * the text a transcript prints. Errors never return: script_wrong and refuse throw a Problem whose
 * kind tells a bad script from a refused input. split_line runs first; literal and key_stroke then
 * read single tokens. shown builds a Shown that one_line renders for transcript lines and
 * described renders for failure messages.
 */
#include "scenario/driver_syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/events.h"
#include "forms/headless/headless_runtime.h"
#include "forms/numtext.h"

namespace scenario {

// Throws rather than returns, which keeps the [[noreturn]] promise; callers catch Problem and
// branch on its kind.
void script_wrong(std::string reason) { throw Problem{Problem::Kind::ScriptWrong, std::move(reason)}; }

void refuse(std::string reason) { throw Problem{Problem::Kind::Refused, std::move(reason)}; }

namespace {

// The CR of a CR LF line end counts as a blank too.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Maps the character after a backslash: a quote or backslash stands for itself, r, n and t become
// CR, LF and tab, and any other character stops the script.
char escaped(char c)
{
    switch (c) {
    case '"':
    case '\\': return c;
    case 'r': return '\r';
    case 'n': return '\n';
    case 't': return '\t';
    default: script_wrong(std::string("unknown escape \\") + c + " in a text");
    }
}

}  // namespace

std::vector<Token> split_line(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && is_blank(line[i])) ++i;
        // A '#' ends the line only where a token would start, so a word such as a#b stays one
        // word.
        if (i == line.size() || line[i] == '#') break;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            for (++i;; ++i) {
                // A backslash as the last character has nothing to escape, so it also counts as an
                // unclosed text.
                if (i == line.size() || (line[i] == '\\' && i + 1 == line.size()))
                    script_wrong("a text is not closed");
                if (line[i] == '"') break;
                // The pre-increment makes an escape consume two characters: a backslash followed
                // by n adds one LF.
                token.text += line[i] == '\\' ? escaped(line[++i]) : line[i];
            }
            ++i;
            if (i < line.size() && !is_blank(line[i])) script_wrong("a text must be followed by a blank");
        } else {
            const std::size_t start = i;
            while (i < line.size() && !is_blank(line[i])) {
                // A quote may only open a token, so a quote in the middle of a bare word is a
                // script error.
                if (line[i] == '"') script_wrong("a quote inside the word " + std::string(line.substr(start)));
                ++i;
            }
            token.text = line.substr(start, i - start);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<std::int64_t> whole_number(std::string_view text)
{
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Leftover or missing characters fail too: "12" gives 12, while "12x", "+12" and an empty text
    // give nothing.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

forms::Value literal(const Token& token)
{
    const std::string& w = token.text;
    if (token.quoted) return forms::Value(w);
    if (w == "True") return forms::Value(true);
    if (w == "False") return forms::Value(false);
    if (w == "Empty") return {};
    // Needs at least one digit after &H, and a value too large for 32 bits makes from_chars fail,
    // which is a script error.
    if (w.size() > 2 && w[0] == '&' && (w[1] == 'H' || w[1] == 'h')) {
        std::uint32_t bits = 0;
        const auto [end, ec] = std::from_chars(w.data() + 2, w.data() + w.size(), bits, 16);
        if (ec != std::errc{} || end != w.data() + w.size()) script_wrong("bad hexadecimal number " + w);
        // As the old runtime read it: &HFFFFFFFF is -1.
        return forms::Value(static_cast<std::int32_t>(bits));
    }
    if (std::isdigit(static_cast<unsigned char>(w[0])) || (w.size() > 1 && (w[0] == '-' || w[0] == '.'))) {
        double x = 0;
        if (forms::resume_next([&] { x = forms::number_from_text(w); })) {
            // Whole numbers in range become 32-bit integers and the rest stay doubles: "42" gives
            // the integer 42, while "2.5" and "3000000000" give doubles.
            if (std::trunc(x) == x && std::abs(x) <= 2147483647.0) return forms::Value(static_cast<std::int32_t>(x));
            return forms::Value(x);
        }
    }
    return forms::Value(w);
}

std::optional<KeyStroke> key_stroke(std::string_view name)
{
    namespace vk = forms::vk;
    struct Modifier {
        std::string_view prefix;
        std::int16_t mask;
    };
    static constexpr Modifier kModifiers[] = {
        {"Shift+", forms::kShiftMask}, {"Ctrl+", forms::kCtrlMask}, {"Alt+", forms::kAltMask}};
    KeyStroke k;
    // Repeats until a pass strips nothing, so modifiers may come in any order: Ctrl+Shift+A loses
    // Ctrl+ on the first pass and Shift+ on the second. The size check keeps a bare "Shift+" from
    // being stripped to nothing.
    for (bool more = true; more;) {
        more = false;
        for (const auto& m : kModifiers)
            if (name.size() > m.prefix.size() && name.starts_with(m.prefix)) {
                k.shift = static_cast<std::int16_t>(k.shift | m.mask);
                name.remove_prefix(m.prefix.size());
                more = true;
            }
    }
    // A single letter or digit: code is its uppercase form and ch follows Shift, so w gives code W
    // and ch w, while Shift+w gives W for both.
    if (name.size() == 1 && is_alnum(name[0])) {
        const auto c = static_cast<unsigned char>(name[0]);
        k.code = static_cast<std::int16_t>(std::toupper(c));
        k.ch = static_cast<char>((k.shift & forms::kShiftMask) ? std::toupper(c) : std::tolower(c));
        return k;
    }
    struct Named {
        std::string_view name;
        std::int16_t code;
        char ch;
    };
    static constexpr Named kNamed[] = {
        {"Enter", vk::Return, '\r'}, {"Space", vk::Space, ' '}, {"Escape", vk::Escape, '\x1b'},
        {"Tab", vk::Tab, '\t'},      {"Backspace", vk::Back, '\b'}, {"Left", vk::Left, 0},
        {"Right", vk::Right, 0},     {"Up", vk::Up, 0},             {"Down", vk::Down, 0},
    };
    // Named keys keep any modifiers; the arrows carry ch 0, so they deliver no KeyPress character.
    for (const auto& n : kNamed)
        if (name == n.name) {
            k.code = n.code;
            k.ch = n.ch;
            return k;
        }
    // F1 to F12 map onto consecutive codes starting at vk::F1, with no character; F0 and F13 give
    // nothing.
    if (name.size() > 1 && name[0] == 'F') {
        const auto f = whole_number(name.substr(1));
        if (f && *f >= 1 && *f <= 12) {
            k.code = static_cast<std::int16_t>(vk::F1 + *f - 1);
            return k;
        }
    }
    return std::nullopt;
}

Shown shown(const forms::Value& v, Style style)
{
    using Kind = forms::Value::Kind;
    switch (v.kind()) {
    case Kind::Empty: return bare("Empty");
    case Kind::String: return Shown{v.to_text(), true};
    case Kind::Boolean: return bare(v.to_text());
    default: break;
    }
    // Only values that are neither Empty, texts nor booleans get here; Flag prints any nonzero
    // number as True.
    if (style == Style::Flag) return bare(v.to_number() != 0 ? "True" : "False");
    if (style == Style::Colour) {
        char digits[16];
        // Goes through int64 so that negatives wrap into 32 bits: 255 prints &HFF, -1 prints
        // &HFFFFFFFF, and 0 prints &H0 with no padding.
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(v.to_number()));
        const auto end = std::to_chars(digits, digits + sizeof digits, bits, 16).ptr;
        return bare("&H" + forms::ucase(std::string_view(digits, static_cast<std::size_t>(end - digits))));
    }
    return bare(v.to_text());
}

Shown shown_error(int number) { return bare("Error " + std::to_string(number)); }

std::string one_line(const Shown& s)
{
    // Only texts are escaped: CR and LF become backslash-r and backslash-n, so a text holding a
    // line break still prints on one line.
    if (!s.is_text) return s.text;
    return forms::replace_all(forms::replace_all(s.text, "\r", "\\r"), "\n", "\\n");
}

std::string described(const Shown& s) { return s.is_text ? forms::quote_text(s.text) : s.text; }

}  // namespace scenario
