// bmp2pbm IN.bmp OUT.pbm: a 1-bit BMP sheet as the PBM file SANE's pnm backend reads.
#include <exception>
#include <iostream>

#include "platform/write_failures.h"
#include "tools/bmp2pbm/pbm_file.h"

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    if (argc != 3) {
        std::cerr << "usage: bmp2pbm IN.bmp OUT.pbm\n";
        return 2;
    }
    try {
        bmp2pbm::convertBmpToPbm(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "bmp2pbm: " << error.what() << "\n";
        return 1;
    } catch (const std::string& text) {
        std::cerr << "bmp2pbm: " << text << "\n";
        return 1;
    }
    return 0;
}
