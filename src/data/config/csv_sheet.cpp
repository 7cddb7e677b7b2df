/*
 * Turns comma-separated text into rows of strings and back. Both file loads end in LoadText, which
 * cuts the text into lines, has CellsOf split each one and appends the result through AddRow; Save
 * quotes the cells again on the way out. Reads by column name search the first row loaded, so the
 * header has to go in before the data, and the numeric reads build on that search.
 */
#include "data/config/csv_sheet.h"

#include <algorithm>

#include "data/checked.h"
#include "foundation/parse_number.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace gravelark {
namespace {

constexpr char kFieldDelimiter = ',';
constexpr char kTextDelimiter = '"';

// Outer quotes are dropped only as a pair, then each doubled quote inside becomes one: "a""b" in
// the file reads as a"b.
std::string Unquoted(std::string_view cell) {
    if (cell.size() >= 2 && cell.front() == kTextDelimiter && cell.back() == kTextDelimiter) {
        cell = cell.substr(1, cell.size() - 2);
    }
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        text += cell[i];
        if (cell[i] == kTextDelimiter && cell.substr(i + 1).starts_with(kTextDelimiter)) ++i;
    }
    return text;
}

std::string Quoted(std::string_view cell) {
    if (cell.empty()) return {};
    std::string text(1, kTextDelimiter);
    for (const char letter : cell) text.append(letter == kTextDelimiter ? 2 : 1, letter);
    return text + kTextDelimiter;
}

std::vector<std::string> CellsOf(std::string_view line) {
    std::vector<std::string> cells;
    bool isQuoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and leaves it as it was, so a comma after it still
        // belongs to the cell.
        if (line[i] == kTextDelimiter) isQuoted = !isQuoted;
        if (line[i] != kFieldDelimiter || isQuoted) continue;
        cells.push_back(Unquoted(line.substr(start, i - start)));
        start = i + 1;
    }
    cells.push_back(Unquoted(line.substr(start)));
    return cells;
}

}  // namespace

void CSVSheet::LoadResource(std::string_view filename) {
    if (const auto text = Resources::Current().LoadText("tables/" + std::string(filename) + ".csv"))
        LoadText(*text);
}

bool CSVSheet::Load(const std::string& filename) {
    const std::optional<std::string> text = ReadTextFile(filename);
    if (text) LoadText(*text);
    return text.has_value();
}

void CSVSheet::LoadText(std::string_view text) {
    while (true) {
        const std::size_t end = text.find_first_of("\r\n");
        AddRow(CellsOf(text.substr(0, end)));
        if (end == text.npos) return;
        // A "\r\n" pair is one break. Taking it as two would put a row with one empty cell between
        // the lines.
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

bool CSVSheet::Save(const std::string& filename) const {
    std::string text;
    for (const std::vector<std::string>& row : m_data) {
        for (const std::string& cell : row) text += Quoted(cell) + kFieldDelimiter;
        // The comma after the row's last cell becomes the line break. A row without cells has
        // added no comma to replace.
        if (!row.empty()) text.back() = '\n';
    }
    return !WriteTextFile(filename, text);
}

void CSVSheet::AddRow(std::vector<std::string> values) {
    m_data.push_back(std::move(values));
}

const std::string& CSVSheet::GetValue(int row, int col) const {
    // Static, because the result is a reference and has to outlive the call.
    static const std::string kNoCell;
    return HasIndex(m_data, row) && HasIndex(m_data[row], col) ? m_data[row][col] : kNoCell;
}

const std::string& CSVSheet::GetValue(int row, std::string_view colName) const {
    if (m_data.empty()) return GetValue(row, -1);
    const std::vector<std::string>& header = m_data.front();
    const auto found = std::ranges::find(header, colName);
    return GetValue(row, found == header.end() ? -1 : static_cast<int>(found - header.begin()));
}

int CSVSheet::GetValueInt(int row, std::string_view colName, int defaultVal) const {
    return ParseNumber<int>(GetValue(row, colName)).value_or(defaultVal);
}

float CSVSheet::GetValueFloat(int row, std::string_view colName, float defaultVal) const {
    return ParseNumber<float>(GetValue(row, colName)).value_or(defaultVal);
}

}  // namespace gravelark
