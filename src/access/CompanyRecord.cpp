#include "access/CompanyRecord.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <QFile>
#include <stdexcept>

namespace admin {

namespace {

const QString kSelect = QStringLiteral("select * from EMPRESA order by CODIGO");

}  // namespace

const QStringList& companyEditedColumns()
{
    static const QStringList columns{
        QStringLiteral("ENDERECO"), QStringLiteral("NLOCAL"),   QStringLiteral("COMPL"),    QStringLiteral("BAIRRO"),
        QStringLiteral("CEP"),      QStringLiteral("CIDADE"),   QStringLiteral("ESTADO"),   QStringLiteral("EMAIL"),
        QStringLiteral("SITE"),     QStringLiteral("TELEFONE"), QStringLiteral("WHATSAPP"),
    };
    return columns;
}

CompanyRecord::CompanyRecord(kit::db::Database& db)
    : transaction(db, kit::db::EndAction::Rollback), Qy_Empresa(transaction)
{
    Qy_Empresa.setSql(kSelect);
    // Only the columns typed into, and only over the row as this seat read
    // it: a seat that opened the form earlier never puts back another
    // seat's telephone when it saves an e-mail, and one that changed the
    // same column meanwhile refuses the save instead of being overwritten.
    Qy_Empresa.setUpdateTable(QStringLiteral("EMPRESA"), {QStringLiteral("CODIGO")});
    // After "&Grava" the boxes show the row as stored, the columns another
    // seat saved meanwhile included.
    Qy_Empresa.setReadsBackItsRow(true);
}

void CompanyRecord::open()
{
    Qy_Empresa.open();
}

void CompanyRecord::close()
{
    Qy_Empresa.close();
    if (transaction.isActive())
        transaction.rollback();
}

void CompanyRecord::alterar()
{
    if (Qy_Empresa.isActive() && !Qy_Empresa.isEmpty() && !Qy_Empresa.isEditing())
        Qy_Empresa.edit();
}

bool CompanyRecord::grava()
{
    if (!kit::ui::prompts().confirm(QStringLiteral("Confirma a gravação?")))
        return false;
    if (!Qy_Empresa.isEditing())
        return false;
    const kit::db::DataSet::TypedEdit typedRow = Qy_Empresa.typedEdit();
    try {
        Qy_Empresa.post();
    } catch (const kit::db::RowChangedError&) {
        // Another seat saved a column this seat changed. The form has no
        // "Cancelar": the row is read again (the cancel of a refused save
        // reads it) and the edit goes on over it, with what was typed in the
        // boxes this seat changed, so a second "&Grava" writes the typed
        // values instead of being refused for good; the refusal says so.
        QVariantMap typed;
        for (const QString& name : Qy_Empresa.fieldNames())
            if (Qy_Empresa.field(name).value() != Qy_Empresa.oldValue(name))
                typed.insert(name, Qy_Empresa.field(name).value());
        Qy_Empresa.cancel();
        if (Qy_Empresa.isEmpty())
            throw;  // the row itself is gone
        Qy_Empresa.edit();
        for (auto it = typed.begin(); it != typed.end(); ++it)
            Qy_Empresa.setValue(it.key(), it.value());
        throw kit::db::RowChangedError(kCompanyChangedText);
    }
    // Refused at the commit: nothing was stored, and the edit goes on with
    // everything typed over the row as stored, for the next "&Grava".
    if (kit::ui::commitOrTell(transaction, kit::ui::KeepOpen::Yes))
        return true;
    Qy_Empresa.reopenEdit(typedRow);
    return false;
}

LogoRecord::LogoRecord(kit::db::Database& db, const QString& column)
    : transaction(db, kit::db::EndAction::Rollback), ds(transaction), column_(kit::db::checkedIdentifier(column))
{
    ds.setSql(kSelect);
    // The picture column alone, over the picture this seat showed: another
    // seat's logo stored meanwhile is not replaced unseen.
    ds.setUpdateTable(QStringLiteral("EMPRESA"), {QStringLiteral("CODIGO")});
}

void LogoRecord::open()
{
    ds.open();
}

void LogoRecord::close()
{
    ds.close();
    if (transaction.isActive())
        transaction.rollback();
}

QByteArray LogoRecord::bytes() const
{
    if (!ds.isActive() || ds.isEmpty() || ds.isEditing())
        return {};
    return ds.field(column_).asBytes();
}

bool LogoRecord::store(const QString& fileName)
{
    if (!ds.isActive() || ds.isEmpty())
        return false;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(fileName, f.errorString()).toStdString());
    ds.edit();
    ds.setValue(column_, f.readAll());
    bool stored = false;
    try {
        if (kit::ui::prompts().confirm(QStringLiteral("Deseja gravar este arquivo?"))) {
            ds.post();
            stored = kit::ui::commitOrTell(transaction, kit::ui::KeepOpen::Yes);
        } else {
            ds.cancel();
        }
    } catch (...) {
        // refused (another seat stored a logo meanwhile): the form shows
        // what is stored now, as after any choice
        ds.close();
        ds.open();
        throw;
    }
    ds.close();
    ds.open();
    return stored;
}

}  // namespace admin
