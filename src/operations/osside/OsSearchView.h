// The windows that hang off the context menu of the service-order search:
// the two lists of what it shows, the follow-up notes of the O.S. under its
// cursor and of its sales order, and the report of the services to deliver.
// The search hands over what it shows in an OsSearchView; the windows read it
// and never move the search's list. Each is created with the search as owner,
// shown modally and released.
//
//   operations::osside::OsSearchView view;
//   view.db = &db; view.user = ...; view.current = <row under the cursor>; ...
//   operations::osside::openRelacaoOs(view, this);
#pragma once

#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <optional>

class QWidget;

namespace kit::db {
class Database;
}

namespace operations::osside {

// The status radio buttons of the search, left to right.
enum class OsStatus {
    EmProducao,    // RadioButton4 "Em Produção"
    Concluidas,    // RadioButton8 "Concluidas"
    ProdConcl,     // RadioButton9 "Prod/Concl"
    AEntregar,     // RadioButton5 "A Entregar"
    Entregues,     // RadioButton7 "Entregues"
    Todos,         // RadioButton6 "Todos"
    NaoGeradoPcp,  // RadioButton11 "Não Gerado PCP"
};

struct OsSearchView {
    kit::db::Database* db = nullptr;
    int user = 0;               // the logged-in user's code (the work rows' owner)
    QString userName;           // the logged-in user's NOME (the notes' stamp)
    QVariantMap current;        // the MOVENTREGA row under the cursor; empty when the list is empty
    QVector<QVariantMap> rows;  // the list as shown, in its order (MOVENTREGA rows)
    OsStatus status = OsStatus::EmProducao;
    bool porData = false;  // RadioButton3 "Data" selected
    QString MaskEdit1;     // "Período:" as typed
    QString MaskEdit2;     // "Até" as typed
};

// "Imprimir" > "Relação de O.S." and "Relação de O.S. Detalhada": the list's
// preview, or "Não possui registros a serem impressos" when it is empty.
int openRelacaoOs(const OsSearchView& view, QWidget* owner);
int openRelacaoOsDetalhada(const OsSearchView& view, QWidget* owner);

// "Acompanhamento de Ordem de Serviço" (TF_OS_COM) and "Acompanhamento Global
// das O.S(s)" (TF_OS_COMI): the notes of the row under the cursor.
int openAcompanhamento(const OsSearchView& view, QWidget* owner);
int openAcompanhamentoGlobal(const OsSearchView& view, QWidget* owner);

// "Relação de Serviços a Serem Entregues" (TF_Relentrega).
int openRelacaoEntrega(const OsSearchView& view, QWidget* owner);

// "Projeto" of the service-order editors: the project pictures of the O.S.
// (TF_OsBS). The shop's editor closes itself when this window closes.
int openProjeto(kit::db::Database& db, int codigo, QWidget* owner);

// The windows above by their form names, for the form registry: each opener
// asks where the search (or the editor) that opens it stands.
using OsSearchViewSource = std::function<std::optional<OsSearchView>(QWidget* owner)>;
struct ProjectOs {
    kit::db::Database* db = nullptr;
    int codigo = 0;
};
using ProjectOsSource = std::function<std::optional<ProjectOs>(QWidget* owner)>;
void registerOsSideForms(OsSearchViewSource search, ProjectOsSource project);

}  // namespace operations::osside
