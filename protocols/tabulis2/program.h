#pragma once
// The command line of tabulis2 and its run, up to the exit code.

#include <string>
#include <vector>

#include "protocols/wyjscie.h"
#include "workbooks/office/office.h"

namespace tabulis2 {

// Checks the arguments (without the program name) and the templates of the
// tool directory (ending with "/"), reads the protocol files, writes the
// workbooks and in the /l form starts the loader. The exit code: 0, 1 (a
// conflict or a failed workbook), 2 (command line, files, templates, number
// of protocols) or 3 (the loader could not be started).
int Tabulis2(const std::vector<std::string>& argumenty, const std::string& katalog,
             protocols::TWyjscie& wyjscie, office::Connector& excel);

// The directory of the running program, ending with "/".
std::string KatalogProgramu();

}  // namespace tabulis2
