// The company record EMPRESA as its forms edit it. The system works on the
// first row by CODIGO. TF_Empresa writes only the eleven address and contact
// columns, and of them only those typed into; each logo form writes only its
// picture column. Each has its own transaction, committed after every save.
// A save writes over the row as it was read: a column another seat changed
// meanwhile refuses it ("Este registro foi alterado por outro usuário...")
// and nothing is written.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QByteArray>
#include <QStringList>

namespace admin {

// The columns TF_Empresa edits, in tab order.
const QStringList& companyEditedColumns();

// A save refused because another seat changed a column this seat changed:
// the window has no "Cancelar", so the text says what to do in it.
inline const QString kCompanyChangedText = QStringLiteral(
    "Os dados da empresa foram alterados por outro usuário. A tela mostra agora o que está gravado, com o que "
    "você digitou: confira e clique em \"Grava\" para gravar, ou em \"Sair\" para desistir.");

class CompanyRecord {
public:
    explicit CompanyRecord(kit::db::Database& db);

    void open();
    void close();  // an unsaved edit is lost
    void alterar();
    // "Confirma a gravação?": Yes posts the row and commits; No leaves it in
    // edit. Returns whether it was saved.
    bool grava();

    kit::db::Transaction transaction;
    kit::db::DataSet Qy_Empresa;
};

class LogoRecord {
public:
    // `column`: "LOGO" (company logo) or "LOGO_ETI" (logo for loose labels).
    LogoRecord(kit::db::Database& db, const QString& column);

    void open();
    void close();
    // The stored picture bytes, as the file was chosen (no conversion).
    QByteArray bytes() const;
    // Stores the file's bytes unchanged after "Deseja gravar este arquivo?";
    // No leaves the stored logo as it was. Throws std::runtime_error when
    // the file cannot be read. The row is read again afterwards.
    bool store(const QString& fileName);

    const QString& column() const { return column_; }
    kit::db::Transaction transaction;
    kit::db::DataSet ds;

private:
    QString column_;
};

}  // namespace admin
