// The CPF/CNPJ box of the older client and supplier registers, as it behaves
// when the user leaves it: a number typed as raw digits is rewritten into the
// mask's form ("12345678909" becomes "123.456.789-09"), a box left with no
// digit is emptied, and then the register's own check digits run (those of
// DocumentChecks.h: digits at the mask's positions, repeated digits accepted)
// with their own messages. An empty box passes without a message here: the
// save refuses it with "É obrigatório informar o CPF/CNPJ".
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kit::db {
class DataSet;
}

namespace registers {

// Person (CLI_TIPO / TIPO "1") or firm ("2").
enum class TaxKind { Cpf, Cnpj };

// Raw digits rewritten into "000.000.000-00"; a text then beginning with ".."
// (nothing typed) becomes empty. A text already in the mask stays as it is.
QString normalizeCpfBox(const QString& box);
// The same into "00.000.000/0000-00".
QString normalizeCnpjBox(const QString& box);

// The number as the box holds it once left: `normalizeCpfBox` or
// `normalizeCnpjBox` by the kind.
QString maskedTaxBox(TaxKind kind, const QString& box);

// Nothing typed into the box: empty, or its first character is a blank (the
// mask's empty places).
bool taxBoxEmpty(const QString& box);

struct TaxBoxExit {
    QString text;    // what the box holds afterwards
    bool ok = true;  // false: the message was shown, the focus goes back
};

// Leaving the box. A CPF box whose first character is a blank and an empty
// CNPJ box are left alone; otherwise the text is normalised and checked:
// "CPF Inválido !", "CNPJ Inválido !" (too few digits) or "CGC Inválido !"
// (wrong check digits), title "Atenção!", error icon.
TaxBoxExit leaveTaxBox(TaxKind kind, const QString& box);

// The older client and supplier registers' tax-number box on their row.
struct RegisterTaxBox {
    QString typeField;      // "1" person, "2" firm
    QString taxField;       // the CPF/CNPJ column
    QString duplicateText;  // the warning, followed by the holder's name
    // The name of a row already holding this number (given in its masked form).
    std::function<std::optional<QString>(const QString& masked)> holderOf;
};

// Leaving the box while the row is edited, for a person or a firm (any other
// type leaves it alone). With `warnDuplicates` (a new row) a number already
// held is told first (information box), unless it is the bare mask; the
// number is looked up in its masked form, so raw digits are warned of as the
// masked number stored. Then leaveTaxBox rewrites the column and checks the
// digits. False when a message was shown: the focus goes back.
bool leaveRegisterTaxBox(kit::db::DataSet& row, const RegisterTaxBox& box, bool warnDuplicates);

}  // namespace registers
