// Makes the database of a busy shop (bench/ShopDatabase.h) for measuring the
// running program with start_memory:
//
//   shop_database /path/loja.fdb
#include "ShopDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shop_database LOJA.fdb\n");
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s já existe\n", qPrintable(path));
        return 1;
    }
    try {
        benchshop::makeShopDatabase(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
