// A comma-separated table. Row 0 is the header, and cells are read by row number and column name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gravelark {

class CSVSheet {
public:
    // These append to the rows already there. A missing table or file appends none.
    void LoadResource(std::string_view filename);  // a packed table, such as "config_zones"
    bool Load(const std::string& filename);
    void LoadText(std::string_view text);

    bool Save(const std::string& filename) const;

    int NumberRow() const { return static_cast<int>(m_data.size()); }
    void AddRow(std::vector<std::string> values);

    // A cell that is not there reads as "".
    const std::string& GetValue(int row, int col) const;
    const std::string& GetValue(int row, std::string_view colName) const;
    int GetValueInt(int row, std::string_view colName, int defaultVal) const;
    float GetValueFloat(int row, std::string_view colName, float defaultVal) const;

private:
    std::vector<std::vector<std::string>> m_data;
};

}  // namespace gravelark
