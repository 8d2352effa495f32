// sheetread: recognises the numbered sheet images of the working directory.
#include "entry_protocol.h"
#include "log_file.h"
#include "sheetread_driver.h"
#include "test_img.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    recognisers::openLog();
    recognisers::installHandlers();
    return recognisers::runGuarded([&] {
        std::cout << "sheetread ver 2012-05-14 "
                  << "\n";
        recognisers::requireLogWritable();
        if (argc < 2) {
            throw std::invalid_argument(
                "Missing argument: the directory of the converter programs");
        }
        TestImg::setup(300);
        sheetread(250, 1000000, argv[1]);
        recognisers::requireLogWritable();
        std::cout << "Finished\n";
    });
}
