// Where the files the program ships (help document, sounds) are found. A bare file name is
// looked for in the working directory, then in the installed data folder (../share/tidewell
// from the running program's folder), then in the build tree's data folder; in each, under
// the name as given and then in lower case (file names of the program's own era ignore case).
// A name with a folder is taken as it is.
#pragma once

#include <string>
#include <vector>

// The full path of the data file name, or an empty text when it is found nowhere.
std::string FindDataFile(const std::string& name);

// The folders a bare name is looked for in, in order.
std::vector<std::string> DataFileFolders();
