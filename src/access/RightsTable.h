// The user register's 198 rights boxes: for each position the page that holds
// the box, its caption, the register row it belongs to (the I/A/E/C/R rows of
// the master-data registers) or the label it stands beside, its component
// name and whether it is shown. The table is the shared vocabulary of the
// rights: a guarded function names its right by the position.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace admin {

struct RightBox {
    int position;
    QString page;     // empty for position 114, above the pages
    QString caption;  // "I", "A" ... on a register row; empty beside a label
    QString row;      // the register row's label, dotted leader included
    QString beside;   // the label the box stands beside
    int column;       // on a register row: 1 I, 2 A, 3 E, 4 C, 5 R, 6 another box; else 0
};

// Positions 1 to 198, in order.
const QVector<RightBox>& rightBoxes();
const RightBox& rightBox(int position);
// The register's pages, in order.
const QStringList& rightsPages();
// Register rows in the order they appear, with their pages.
struct RightsRow {
    QString label;
    QString page;
    bool hidden;
};
const QVector<RightsRow>& rightsRows();

// The component name of a position's box (CheckBox1 ... chkNotificacaoPagar).
QString rightBoxName(int position);
inline const QString kMasterBoxName = QStringLiteral("CheckBox99");

// Boxes that exist but are never shown (they load and save like the others).
bool isHiddenRight(int position);
// The dashboard's positions, together in the group "  DashBoard  ".
constexpr int kDashboardFirstPosition = 191;
constexpr int kDashboardLastPosition = 194;
// Positions shown for one customer firm only.
constexpr int kFreightDiscountPosition = 182;    // "Desconto de Frete"
constexpr int kServiceOrderItemsPosition = 196;  // "Autorizar a inclusão de itens em O.S."
inline const QString kFreightDiscountCnpj = QStringLiteral("90.000.009/0001-09");
inline const QString kServiceOrderItemsCnpj = QStringLiteral("90.000.017/0001-17");

}  // namespace admin
