// The signature block that the budgets of model 7 and of the qrt firm and
// the quick-budget prints write as text under the observations: a line of
// two signature rules, then the seller at the left and the client at the
// right, with the seller's e-mail and cell phone under the seller and the
// client's CPF or CNPJ under the client. The columns are lined up with runs
// of blanks counted from the lengths of the seller's name and e-mail, as
// the shop's layouts always did (in Arial 8 the names then stand under their
// rules).
//
//   QStringList lines = textWithSignatures(c.Memo1, 3, signatureParties(c));
#pragma once

#include <QString>
#include <QStringList>

namespace printing::layouts {
struct SalesPrintContext;
}

namespace printing::layouts::customer {

// The two rules: 4 blanks, 35 "_", 77 blanks, 38 "_".
QString signatureRules();

// Blanks between the seller's name (of `sellerLength` characters) and the
// client's: a client with a document, and a client without one (the name
// typed in the sales form).
int blanksBeforeClientName(int sellerLength);
int blanksBeforeTypedName(int sellerLength);
// Blanks between the seller's e-mail and the client's document.
int blanksBeforeDocument(int emailLength);

struct SignatureParties {
    QString seller;  // the seller as the sales form shows it
    QString email;   // the seller's e-mail
    QString cell;    // the seller's cell phone
    // The client has a document (neither "000.000.000-00" nor
    // "00.000.000/0000-00"): the register's name and document print.
    bool document = false;
    QString name;  // CLI_NOME, or the name typed in the sales form
    int type = 0;  // CLI_TIPO: 1 person (CPF), 2 firm (CNPJ)
    QString cpf;   // CLI_CPF
};
SignatureParties signatureParties(const SalesPrintContext& c);

// The rules and the names under them.
QStringList signatureLines(const SignatureParties& p);
// The observations' lines, `emptyLines` empty lines, then the block.
QStringList textWithSignatures(const QString& observations, int emptyLines, const SignatureParties& p);

}  // namespace printing::layouts::customer
