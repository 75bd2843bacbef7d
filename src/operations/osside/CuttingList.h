// "Gerar Dados da O.S. Para Excel": the user's cutting list (X_DOS), one row
// per raw-material piece of the service orders chosen: the O.S. number, the
// piece's width and length, its quantity, the material and the service
// group, with the cutting program's fixed columns (rotate, use, the four
// edges) the user may change before the export.
#pragma once

#include <QString>

namespace kit::db {
class Database;
}

namespace operations::osside {

inline const QString kNadaParaExportar = QStringLiteral("Não possui registros para exportar");

class CuttingList {
public:
    CuttingList(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // Opening and "Limpar Dados da O.S.": the user's list emptied.
    void clear();
    // A double click on an item: the piece in metres.
    void addItem(int itemKey);
    // "Adicionar Todos os Dados Da OS": every raw-material item of the O.S.,
    // in metres or, with `centimetres`, as whole numbers of the item's
    // measures times a thousand. Returns the rows added.
    int addAll(int osCodigo, bool centimetres);
    // A double click on a list row.
    void remove(int cod1);
    int count();

private:
    int add(const QString& where, const QVariant& key, bool centimetres);

    kit::db::Database& db_;
    int user_;
};

// A piece count from an item's quantity: a fraction counts as one more
// piece (2.5 gives 3), as the piece labels count them.
int pieceCount(double qtde);

}  // namespace operations::osside
