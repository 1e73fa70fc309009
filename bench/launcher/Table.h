// Figures gathered over the rounds, and the markdown table they are printed as.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Bench {

// One figure of one program, a value per round; rounds where it failed are empty.
using TSeries = std::vector<std::optional<double>>;

// "101 ms (95–130)": the median and the range of the rounds that have a value.
std::string Cell(const TSeries& series, const char* unit, int decimals = 0);
// "1.22×": the median of the per-round ratios a / b.
std::string Ratio(const TSeries& a, const TSeries& b);
std::string Number(double value, const char* unit, int decimals = 0);

class TTable {
  public:
    explicit TTable(std::vector<std::string> header);
    void Row(std::vector<std::string> cells);
    std::string Markdown() const;

  private:
    std::vector<std::vector<std::string>> Rows;
};

} // namespace Bench
