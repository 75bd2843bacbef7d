// The selections of the consultation's list ("Pesquisa de Orçamentos e
// Pedidos") without widgets: from the handler that re-selects, the state of
// the filter controls, the user and the company, the conditions with their
// bound values and the order of the list. Every value is bound; the dates are
// read first, so an impossible one is refused in words before any query.
//
//   FilterControls c; c.status = Status::Pedido; c.searchText = "ruderor";
//   const FilterResult r = composeFilter(Handler::ClientSearch, c, user, cnpj);
//   if (r.refusal.isEmpty()) list.setSql(r.sql()); ... bind r.params
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace sales::consult {

enum class Status { Orcamento, Pedido, Finalizados, Cancelados, Todos };
enum class SearchKind { Cliente, Obra, Numero, Origem, Contrato };
enum class Mark { None, NaoImpMarcados, ImprimirMarcados, SoPerdidos, SoDescartados };

// Which handler re-selects the list.
enum class Handler {
    Show,              // the window opens: budgets of the last 180 days
    StatusClick,       // a status button or "Prejuízo"
    TextSearch,        // typing in "Cliente/Obra" or "Número:"
    PeriodExit,        // leaving "Até"
    SellerPick,        // a seller chosen (click or key)
    ArchitectClick,    // an architect chosen with the mouse
    ArchitectKeyDown,  // a key in the architect list
    TypistPick,        // a typist chosen
};

struct FilterControls {
    Status status = Status::Orcamento;
    bool prejuizo = false;
    Mark mark = Mark::None;
    SearchKind kind = SearchKind::Cliente;
    QString searchText;
    bool dataChecked = false;  // "Data"
    QString from, to;          // "Período:" and "Até" as the masks hold them ("  /  /    " empty)
    bool orderByCode = false;  // "Ordenar por Codigo"
    QString seller, architect, typist;
    QDate today = QDate::currentDate();
};

struct FilterUser {
    QString name;       // USUARIOS.NOME
    QString code;       // USUARIOS.CODIGO
    bool allDocuments;  // rights position 76
};

inline const QString kDataObrigatoria = QStringLiteral("É necessário que a opção Data Esteja Marcada");
inline const QString kHiddenSellerFirm = QStringLiteral("90.000.011/0001-11");
inline const QString kHiddenSeller = QStringLiteral("Telvina Sarode");
inline const QString kHiddenSellerExempt = QStringLiteral("00018");
inline constexpr int kShowDays = 180;

struct FilterResult {
    // Shown instead of selecting; the list keeps what it had (`keepList`) or
    // is emptied (an unreadable date).
    QString refusal;
    bool keepList = false;

    QStringList conditions;     // joined by "and"
    QVariantMap params;         // every value of the conditions
    QStringList orderBy;        // columns, oldest first ("DATA", "CODIGO"); empty: no order
    bool standOnNewest = true;  // the list opens on its newest row, its last
    QString typist;             // the typist whose documents the list holds ("": every typist's)

    // The statement the window reads. With standOnNewest the order is
    // reversed, newest first, so the list (shown last row first) stands on
    // its newest row and reads no further than the screen it shows.
    // `columns` is the select list (MOVIMENTO is the statement's only table).
    QString sql(const QString& columns = QStringLiteral("*")) const;
    // The same rows in the order the list shows them, oldest first: what the
    // printed list and the spreadsheet read.
    QString shownOrderSql(const QString& columns = QStringLiteral("*")) const;
};

FilterResult composeFilter(Handler h, const FilterControls& c, const FilterUser& u, const QString& cnpj);

// A mask text ("dd/mm/yyyy") read as a date; invalid when empty or impossible.
QDate maskDate(const QString& text);
bool maskFilled(const QString& text);

// The title sort of the list ("Ordenar Relação"): the same selection ordered
// by one column alone, standing on its first row.
FilterResult sortedBy(FilterResult r, const QString& column);

}  // namespace sales::consult
