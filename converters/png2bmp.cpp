#include "png_image.h"
#include "bmp_image.h"
#include "run_converter.h"

int main(int argc, char** argv) {
    return runConverter(argc, argv, Conversion{".bmp", readPng, writeBmpFile});
}
