/*
 * Formats series of measurements as text for a Markdown table. Cell and Ratio drop the missing
 * values with Present, which also sorts the rest, and show the median, or a dash if none is left.
 * TTable collects rows of such strings, and the header given at construction fixes the number of
 * columns.
 */
#include "Table.h"

#include <algorithm>
#include <cstdio>

namespace Bench {

namespace {

std::vector<double> Present(const TSeries& series) {
    std::vector<double> values;
    for (const auto& value : series)
        if (value)
            values.push_back(*value);
    std::sort(values.begin(), values.end());
    return values;
}

// Needs a sorted, non-empty list; the callers check for empty first. An even count averages the
// middle two: 1, 2, 4, 10 gives 3.
double Median(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// Thousands grouped with commas, as in "158,060".
std::string Grouped(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::string digits = text;
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits[0] == '-' ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    for (std::size_t i = first; i < point; ++i) {
        // A comma goes in wherever a multiple of three digits is left: for 158060.5 point is 6, so
        // it falls at i = 3 and gives "158,060.5".
        if (i > first && (point - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped + digits.substr(point);
}

} // namespace

std::string Number(double value, const char* unit, int decimals) {
    return Grouped(value, decimals) + (*unit ? std::string(" ") + unit : "");
}

std::string Cell(const TSeries& series, const char* unit, int decimals) {
    const std::vector<double> values = Present(series);
    if (values.empty())
        return "—";
    // Values 10 and 14 with one missing give "12 ms (10–14) [1 failed]"; equal values show no
    // range.
    std::string cell = Number(Median(values), unit, decimals);
    if (values.front() != values.back())
        cell +=
            " (" + Grouped(values.front(), decimals) + "–" + Grouped(values.back(), decimals) + ")";
    if (values.size() < series.size())
        cell += " [" + std::to_string(series.size() - values.size()) + " failed]";
    return cell;
}

std::string Ratio(const TSeries& a, const TSeries& b) {
    TSeries ratios;
    // Runs are paired by index and the median is taken of the ratios, not the ratio of the
    // medians: 2 and 9 over 1 and 3 give 2.50×.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] && b[i] && *b[i] > 0)
            ratios.push_back(*a[i] / *b[i]);
    const std::vector<double> values = Present(ratios);
    if (values.empty())
        return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f×", Median(values));
    return text;
}

TTable::TTable(std::vector<std::string> header) {
    Rows.push_back(std::move(header));
}

void TTable::Row(std::vector<std::string> cells) {
    // Pads a short row with empty cells and cuts a long one to the header's width.
    cells.resize(Rows.front().size());
    Rows.push_back(std::move(cells));
}

std::string TTable::Markdown() const {
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        text += "|";
        for (const std::string& cell : cells)
            text += " " + cell + " |";
        text += "\n";
    };
    line(Rows.front());
    line(std::vector<std::string>(Rows.front().size(), "---"));
    for (std::size_t i = 1; i < Rows.size(); ++i)
        line(Rows[i]);
    return text;
}

} // namespace Bench
