// The parameter row and the financing row as the two editors read and write
// them. A save is one transaction: the PARAM columns that change, the
// financing indexes (the row is created on a database that has none) and
// the line that tells of it (the parameter editor's audit entry, the
// dialog's history row), committed together or not at all. PARAM is written
// only in the columns that change and only over the row as it was read: a
// change another seat saved meanwhile in those columns refuses the save
// (the kit's stale-row refusal) instead of being overwritten.
#pragma once

#include "access/params/ParamEditor.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDateTime>

namespace admin::params {

// Who saves, for the line that tells of it.
struct Saver {
    QString userCode;  // "00001"
    QString userName;
    QDateTime when = QDateTime::currentDateTime();
};

class ParamStore {
public:
    ParamStore(kit::db::Database& db, Editor editor);

    void open();
    void close();  // an unsaved edit is lost
    QVariantMap param() const;
    QVariantMap financa() const;

    // Edit state of the row ("&Alterar", or typing): what drives the buttons.
    bool isEditing() const { return Qy_Param.isEditing(); }
    void edit();

    // Writes `c`, the financing row and the audit entry (or history row) and
    // commits. Throws (kit::db::DbError) after rolling back: nothing of the
    // save stays; the row stays in edit. Refused because another seat
    // changed a column this save writes (RowChangedError), the edit ends and
    // both rows are read again: the window shows what is stored now. Returns
    // false when the commit itself failed ("Houve erro na gravação!" was
    // shown).
    bool save(const ParamEditor::Changes& c, const Saver& who);

    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Param;
    kit::db::DataSet Qy_Financa;

private:
    Editor editor_;
};

// The lines a save leaves.
inline const QString kHistoryPlace = QStringLiteral("Sistema - Configurações");
inline const QString kHistoryText = QStringLiteral("Alteração nos parâmetros do sistema.");
QString auditAction(const QDate& day);

}  // namespace admin::params
