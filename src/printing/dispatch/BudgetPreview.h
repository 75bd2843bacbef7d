// The budget preview of the sales form ("&Visualizar"): the document as a
// listing of the user's X_ORCAMENTO lines, room by room: a heading per room
// (V_1 "2"), a heading where an item's service group opens one (CHAVE "X",
// V_1 "0": the group's name before its first "["), the items (V_1 "1"), the
// totals of each group run (V_1 "3", "TOTAL DO ITEM:") and of each room (V_1
// "4", "TOTAL DO AMBIENTE:"), a total written only when not zero.
//
// The lines are written in the form's work transaction, committed at once:
// the grid and the layouts that print it read them there.
#pragma once

#include "kit/text/Money.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace printing {

struct ServiceGroup {
    QString description;        // SERVICO.DESCRICAO
    bool opensHeading = false;  // CHAVE "X"
};

struct PreviewLine {
    QString v1;  // the kind of line
    QString descricao;
    QString ambiente;  // an item's room
    QVariant qtde, comp, larg, qtdeM2;
    QString un, um;
    QVariant vlUnit;
    kit::text::Money vlTotal;  // items and totals
    bool hasTotal = false;
};

// A service group's heading: the words before the first "[", blanks
// trimmed; a description without "[" whole, as it is.
QString previewGroupHeading(const QString& description);

// The lines of the items (X_MOVITEMP rows in the grid's order).
QVector<PreviewLine> budgetPreviewLines(const QVector<QVariantMap>& items, const QHash<int, ServiceGroup>& groups);

QHash<int, ServiceGroup> previewServiceGroups(kit::db::Transaction& tr);

// Rebuilds the user's rooms and preview lines in `tr` from the items.
void writeBudgetPreview(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& items);

}  // namespace printing
