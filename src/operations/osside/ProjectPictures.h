// The project pictures of a service order (PROJETOS): one picture a row, in
// the order they were added, found by PEDIDO here and by OS in the prints,
// both the O.S. key. Each change is one transaction of its own, committed at
// once; the bytes of the chosen file are stored as they are.
#pragma once

#include <QByteArray>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Database;
}

namespace operations::osside {

struct ProjectPicture {
    int codigo = 0;
    QByteArray desenho;
};

class ProjectPictures {
public:
    ProjectPictures(kit::db::Database& db, int os) : db_(db), os_(os) {}

    // The O.S. header; empty when the O.S. is not found.
    QVariantMap header() const;
    // Its pictures, oldest first.
    QVector<ProjectPicture> list() const;

    // A new picture under the O.S. and its client's name (NOMCLI).
    int add(const QByteArray& bytes, const QString& nomcli);
    // A picture another seat removed meanwhile is refused
    // (kit::db::RowChangedError), nothing written.
    void replace(int codigo, const QByteArray& bytes);
    void remove(int codigo);

private:
    kit::db::Database& db_;
    int os_;
};

}  // namespace operations::osside
