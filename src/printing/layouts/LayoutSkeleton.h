// What every budget and order layout shares: the user's work rows read with a
// query of the layout's own (rooms, items, room texts, instalments), the
// company address footer, the client's signature, the logo file and the
// figures that print through a mask.
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace printing::layouts {

// The user's rows of a work table, bound by the user's code. `order` is an
// ORDER BY list of the table's own columns, written by the layout; `columns`
// the columns it reads (a work table's memo columns cost a read each);
// `condition` a further condition of the layout's own (constant text, no
// outside value).
// The seat's work items keep the kind of an item picked while its product
// was out of use as "5" until the document is loaded again, which reads it
// as "1" (sales/load/SoldKind.h): the prints read every item's kind
// (LINHA) as sold, so such a stone prints with its sizes either way.
QVector<QVariantMap> kindsAsSold(QVector<QVariantMap> items);
// The user's rows of a work table; an item table's (X_MOVITEMP…) kinds as
// sold.
QVector<QVariantMap> userRows(kit::db::Transaction& tr, const QString& table, int user, const QString& order,
                              const QString& columns = QStringLiteral("*"), const QString& condition = {});

// The one-line company address of the sheets' page footers: address, phone,
// CEP, district, city-state, e-mail.
QString companyLine(const QVariantMap& empresa);

// A figure through a FormatFloat mask.
QString fmt(const QString& mask, double value);
// A quotient through a mask; an empty cell when the divisor is 0, so an item
// without quantity never stops the print.
QString quotient(const QString& mask, double dividend, double divisor);

// What an item sold by the metre ("ML") counts and is priced by: its length
// times its pieces. An item without a length (the installation labour of a
// service group sold by the metre) counts its quantity, and its price is the
// total by that quantity.
double linearQuantity(double comprimento, double qtde);

// The money lines of a totals box, with the firm's words and sign: the firm
// that prints its freight in the IPI box and takes its "Desc. Frete" (the
// installation box) off the total, the firms that print freight there too.
// Every layout prints each amount of the document that is not 0 once, so
// the box adds up to "Valor Total".
bool deductsInstallation(const SalesPrintContext& c);
bool printsFreight(const SalesPrintContext& c);
// Their captions in the totals box, the shop's own words to the dot.
inline const QString kFreteCaption = QStringLiteral("(+)Frete......................:");
inline const QString kDescFreteCaption = QStringLiteral("(-)Desc. Frete.............:");

// The client's documents that stand for "no document": the name typed in the
// sales form prints instead of the register's.
inline const QString kCpfAvulso = QStringLiteral("000.000.000-00");
inline const QString kCpfAvulso1 = QStringLiteral("111.111.111-11");
inline const QString kCnpjAvulso = QStringLiteral("00.000.000/0000-00");

// The client's signature: the register's name with "CPF - " / "CNPJ - " under
// it, or the typed name and no line for a client without a document.
struct ClientSignature {
    QString name;
    QString line;
};
ClientSignature clientSignature(const SalesPrintContext& c);

// The two lines of the company address at the foot of every page (or the
// seller's address, CONTROLE position 25).
QStringList addressFooter(const SalesPrintContext& c);
// The company's two lines alone, whatever position 25 says (the dot-matrix
// order prints no branch).
QStringList companyAddressFooter(const SalesPrintContext& c);

// The room heading of the layouts that print the room's text under its name
// (the order, budget model 4): the band's height and the top of the column
// captions by the text's line count (0: no text).
struct HeadingPlace {
    double bandHeight;
    double top;
};
HeadingPlace headingPlace(int lines);

// The header logo, "LogoRel.jpg" in the program's folder.
QString logoPath(const SalesPrintContext& c);

// The two paragraphs of the conditions box when TEXTOS has none of its own
// (on the stone's natural variations and the notice for a new installation
// date).
QStringList defaultConditions();

// The text of a memo column, line breaks as the memo keeps them.
QString memoText(const QVariant& v);

}  // namespace printing::layouts
