// Reads the comma-separated fixtures of tests/astro/data: one row of cells per line, lines
// starting with '#' skipped.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> ReadFixtureRows(const std::string& name) {
    std::ifstream in(std::string(TIDEWELL_ASTRO_TEST_DATA "/") + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ',')) {
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}
