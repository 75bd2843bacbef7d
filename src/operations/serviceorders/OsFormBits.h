// What the service-order screens share besides their rules: the grid
// columns they all show of MOVENTREGA and MOVENTREGA1, the search keys that
// enable their own fields, Escape in a header clearing a box, and the
// product a confirmed item line names.
#pragma once

#include "kit/db/DataSetModel.h"

#include <QString>
#include <initializer_list>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kit::db {
class Database;
}
namespace kit::ui {
class DateEdit;
}

namespace operations::serviceorders {

kit::db::GridColumn osColumn(const char* field, const char* title, int width, const QString& format = {},
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The firm that approves projects (CNPJ 90.000.014/0001-14) sees the fifth
// to ninth columns of an O.S. list as approval, conference, authorisation,
// forecast and delivery.
void projectFirmColumns(QVector<kit::db::GridColumn>& columns);

// The item columns from ICMS to the client's code that every list of O.S.
// items ends with.
QVector<kit::db::GridColumn> osItemValueColumns();

// A list of names (the first column of `sql`) into a box, an empty entry
// first.
void fillNameBox(kit::db::Database& db, QComboBox* box, const QString& sql);

// The name a loaded document stores, shown in a box of `fillNameBox`: an
// empty name selects the empty entry; a name the list no longer holds (a
// seller moved to another sector, a carrier no longer registered) is added
// for this document only, so the box never keeps the name of the document
// before and "Gravar" writes back the document's own.
void showStoredName(QComboBox* box, const QString& name);

// A search key chosen: 1 the first text, 2 the second, 3 the two dates;
// only its fields enabled, the first focused.
void enableSearchKey(int key, QLineEdit* text1, QLineEdit* text2, QLineEdit* date1, QLineEdit* date2);

class OsSearchList;

// The period of a search left: a box holding no date is told
// ("'31/03/    ' não é uma data válida"), `search` is closed, so that no list
// of another filter stays on show (nor is taken) under the typed period, and
// the focus comes back to the box once the Enter that left it has moved on.
// True when both boxes hold dates.
bool periodGiven(kit::ui::DateEdit* first, kit::ui::DateEdit* last, OsSearchList& search);

// Escape in one of `header` (or inside it) empties `box`; true when it did.
bool escapeEmpties(QKeyEvent* e, QWidget* focus, std::initializer_list<QWidget*> header, QComboBox* box);

// The product of an item line, as the catalogue has it; empty fields when
// the code names none.
struct ItemProduct {
    QString codigo, fabricante, linha;
};
ItemProduct itemProduct(kit::db::Database& db, const QVariant& code);

}  // namespace operations::serviceorders
