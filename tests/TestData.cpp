/*
 * Parses the data files built into the test program as strings into the tables the tests compare
 * against. Each table is a function-local static: its first caller pays for the parsing, later
 * ones get a reference to the same object, and the order of calls does not matter. An exception
 * while parsing leaves the static unmade, so the next call parses again. Fonts splits its lines
 * itself, since Rows would cut a name at its spaces.
 */
#include "tests/TestData.h"

#include "TestDataFiles.h" // generated: each file of tests/data/ as a string

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace TestData {

namespace {

std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A lead byte of a longer sequence carries 7 - length bits, so two bytes mask with 0x3F >>
        // 1 = 0x1F. D0 B0 gives 0x10, then 0x10 << 6 | 0x30 = 0x430, the letter а.
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut short by the end of the string from reading
        // past it.
        for (int k = 1; k < length && i + std::size_t(k) < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3F);
        out += code;
        i += std::size_t(length);
    }
    return out;
}

// A data file's lines, split into fields; comment lines (#) and empty lines left out.
std::vector<std::vector<std::string>> Rows(const char* text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string field; fields >> field;)
            row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

const std::vector<std::vector<std::u32string>>& Words() {
    static const auto words = [] {
        const auto rows = Rows(Files::Words);
        if (rows.size() != 3 * 36)
            throw std::runtime_error("tests/data/words.txt: not 3 levels of 36 words");
        std::vector<std::vector<std::u32string>> levels(3);
        // The row count checked above keeps i / 36 within 0 to 2: rows 0 to 35 are level 1, 36 to
        // 71 level 2, 72 to 107 level 3.
        for (std::size_t i = 0; i < rows.size(); ++i)
            levels[i / 36].push_back(Decode(rows[i][0]));
        return levels;
    }();
    return words;
}

// Levels and positions count from 1, which leaves 0 free for a word not found; a level outside the
// table throws from at().
int PositionOf(int level, const std::u32string& word) {
    const auto& words = Words().at(std::size_t(level - 1));
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word)
            return int(i) + 1;
    return 0;
}

const std::vector<TPoint>& Probes() {
    static const auto probes = [] {
        std::vector<TPoint> out;
        for (const auto& row : Rows(Files::Probes))
            out.push_back({std::stoi(row.at(0)), std::stoi(row.at(1))});
        return out;
    }();
    return probes;
}

const std::vector<std::u32string>& LetterRows() {
    static const auto rows = [] {
        std::vector<std::u32string> out;
        for (const auto& row : Rows(Files::Letters))
            out.push_back(Decode(row.at(0)));
        return out;
    }();
    return rows;
}

const std::vector<TKeyPlace>& Layout() {
    static const auto keys = [] {
        std::vector<TKeyPlace> out;
        for (const auto& row : Rows(Files::Layout))
            out.push_back({Decode(row.at(0)).at(0), Decode(row.at(1)).at(0)});
        return out;
    }();
    return keys;
}

const std::vector<TStandIns>& Fonts() {
    static const auto fonts = [] {
        // Fields split at "|", names in a list at ",", each without its outer spaces.
        const auto split = [](const std::string& text, char separator) {
            std::vector<std::string> parts;
            std::istringstream in(text);
            for (std::string part; std::getline(in, part, separator);) {
                const auto first = part.find_first_not_of(' ');
                const auto last = part.find_last_not_of(' ');
                // A part of spaces alone stays as an empty string, so the fields after it keep
                // their index.
                parts.push_back(first == std::string::npos ? ""
                                                           : part.substr(first, last - first + 1));
            }
            return parts;
        };
        std::vector<TStandIns> out;
        std::istringstream in(Files::Fonts);
        for (std::string line; std::getline(in, line);) {
            const auto fields = split(line, '|');
            // An empty line splits into no parts, so emptiness is tested before fields[0] is read.
            if (fields.empty() || fields[0] != "face")
                continue;
            out.push_back({fields.at(1), split(fields.at(2), ','), fields.at(3)});
        }
        return out;
    }();
    return fonts;
}

void DrawNext(Core::TGame& game, const std::u32string& word) {
    const int position = PositionOf(game.Level(), word);
    if (position == 0)
        ADD_FAILURE() << Core::ToUtf8(word) << " is not a word of level " << int(game.Level());
    // Captured by value, since the picker outlives this call. The position belongs to the level
    // read above, so set the level first.
    game.SetPicker([position] { return position; });
}

} // namespace TestData
