#pragma once
// The table parsers in their general form, each taking the cell text and a
// reading of one value: the store offers them as `Parsing`, `ParsingList`,
// `ParsingStringList`, `ParsingEnum` and `ParsingDateTime` (the loaders
// themselves read cells with TableCell, which never throws). A text that
// does not read throws std::invalid_argument naming it.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableCell.h"

class Loader {
public:
    // The cell cut at every "|", empty pieces kept.
    static std::vector<std::string> ParsingStringList(std::string_view value) {
        std::vector<std::string> pieces;
        TableCell::Parse(value, pieces);
        return pieces;
    }
    // No value for exactly "None", else the date.
    static NullableDateTime ParsingDateTime(std::string_view value) {
        NullableDateTime date;
        if (!TableCell::Parse(value, date)) throw std::invalid_argument("not a date: " + std::string(value));
        return date;
    }
    template <class T, class Parser>
    static T ParsingDefault(std::string_view value, Parser parser) {
        return parser(value);
    }
    template <class T, class Parser>
    static std::vector<T> ParsingDefaultList(std::string_view value, Parser parser) {
        std::vector<T> values;
        for (const auto& piece : ParsingStringList(value)) values.push_back(parser(piece));
        return values;
    }
    // A member's name (exact case) or a decimal number, white space around it ignored.
    template <engine::NamedEnum E>
    static E ParsingEnum(std::string_view value) {
        E out{};
        if (!TableCell::Parse(value, out)) throw std::invalid_argument("not a member: " + std::string(value));
        return out;
    }
    // The readings of one number by the table rules, for the parsers above.
    template <class T>
    static T Number(std::string_view value) {
        T out{};
        if (!TableCell::Parse(value, out)) throw std::invalid_argument("not a number: " + std::string(value));
        return out;
    }
};
