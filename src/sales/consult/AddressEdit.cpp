/*
 * Edits the work-site address of one MOVIMENTO row. open() reads the row and remembers the values
 * shown, save() writes back only the columns that differ from them and commits, and close() drops
 * whatever was not saved. The column table drives both reading and writing, so each box, its
 * column and its width are matched in one place.
 */
#include "sales/consult/AddressEdit.h"

#include "kit/db/Error.h"

#include <array>
#include <utility>

namespace sales::consult {

namespace {

// The panel's boxes by column, with the width each column holds.
struct AddressColumn {
    const char* name;
    int width;
    QString WorkSiteAddress::*field;
};

// A column added here must also be in the select of the constructor, because open() reads each one
// by name.
const std::array<AddressColumn, 8> kColumns{{
    {"ENDERECO", 60, &WorkSiteAddress::endereco},
    {"CIDADE", 30, &WorkSiteAddress::cidade},
    {"BAIRRO", 30, &WorkSiteAddress::bairro},
    {"UF", 2, &WorkSiteAddress::uf},
    {"TELEFONE", 30, &WorkSiteAddress::telefone},
    {"OBRA", 50, &WorkSiteAddress::obra},
    {"CONTATO", 40, &WorkSiteAddress::contato},
    {"ENGENHEIRO", 40, &WorkSiteAddress::engenheiro},
}};

}  // namespace

AddressEdit::AddressEdit(kit::db::Database& db) : tr_(db, kit::db::EndAction::Rollback), row_(tr_)
{
    row_.setSql(
        QStringLiteral("select CODIGO, ENDERECO, CIDADE, BAIRRO, UF, TELEFONE, OBRA, CONTATO, ENGENHEIRO "
                       "from MOVIMENTO where CODIGO = :codigo"));
    row_.setUpdateTable(QStringLiteral("MOVIMENTO"), {QStringLiteral("CODIGO")});
}

AddressEdit::~AddressEdit() = default;

bool AddressEdit::open(int codigo)
{
    // Ends any earlier edit first, so `shown_` is blank if the new row is not found.
    close();
    document_ = codigo;
    row_.bind(QStringLiteral("codigo"), codigo);
    row_.open();
    if (!isOpen())
        return false;
    for (const AddressColumn& c : kColumns)
        shown_.*c.field = row_.field(QLatin1String(c.name)).asString();
    return true;
}

void AddressEdit::save(const WorkSiteAddress& typed)
{
    if (!isOpen())
        throw kit::db::DbError(QStringLiteral("Não há registro para alterar."));
    // Only what the user changed in the boxes is written: a column left as
    // it was shown is not the user's to write over.
    row_.edit();
    for (const AddressColumn& c : kColumns) {
        // Cut before comparing: "SPX" typed over a shown "SP" becomes "SP" and is not written.
        const QString value = (typed.*c.field).left(c.width);
        if (value != shown_.*c.field)
            row_.setValue(QLatin1String(c.name), value);
    }
    row_.post();
    tr_.commit();
}

void AddressEdit::close()
{
    // A pending edit is cancelled before the row is closed, and the transaction is rolled back
    // last.
    if (row_.isEditing())
        row_.cancel();
    row_.close();
    if (tr_.isActive())
        tr_.rollback();
    document_ = 0;
    shown_ = {};
}

}  // namespace sales::consult
