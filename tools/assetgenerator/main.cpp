// Writes the synthetic asset folder: velmo-asset-generator <folder>
#include <cstdio>
#include <exception>
#include <QCoreApplication>
#include "assetgenerator/TSyntheticAssetGenerator.h"

// Returns 2 for a wrong number of arguments and 1 when writing throws a std::exception, whose text
// goes to stderr, so a calling script can tell the two apart.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <asset folder>\n", argv[0]);
        return 2;
    }
    try {
        velmo::tools::TSyntheticAssetGenerator().writeTo(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
