// The status actions of the service-order search: the conclusion of an O.S.
// (and its reversal), the conclusion of one item, the delivery date of a
// delivery order and the project-execution approval. Each asks its
// questions first and then writes the header with its items in one
// transaction.
#pragma once

#include <QDate>
#include <QString>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kEstornaConclusao =
    QStringLiteral("Já foi informado a conclusão desta ordem de serviço, deseja estorná-la?");
inline const QString kEstornaParciais = QStringLiteral("Deseja estornar as conclusões parciais");
inline const QString kEstornaItem = QStringLiteral("Deseja estornar a conclusão do Item");
inline const QString kEstornaEntrega =
    QStringLiteral("Já foi informado baixado esta ordem de entrega, deseja estorná-la?");
inline const QString kEstornaProjeto =
    QStringLiteral("Já foi informado a data do projeto de execução, deseja estorná-la?");
inline const QString kNaoSeTrataDeOs = QStringLiteral("Não se trata de O.S.");
inline const QString kNaoSeTrataDeEntrega = QStringLiteral("Não se trata de ordem de entrega");
// The search's words for a status change the database refuses, before the
// reason (kit::ui::writeOrTell); the change is undone whole.
inline const QString kErroGravacaoSituacao = QStringLiteral("Houve erro na gravação!");

struct StatusActionResult {
    bool headerChanged = false;
    int itemsChanged = 0;  // items set or cleared
};

class OsStatusActions {
public:
    explicit OsStatusActions(kit::db::Database& db) : db_(db) {}

    // "Informar a Data de Conclusão da O.S.": concludes the O.S. and its open
    // items (items concluded before keep their date), or, when concluded,
    // offers to reverse it and then its items' conclusions.
    StatusActionResult conclude(int codigo, const QDate& date);
    // A double click in "Data da Conclusão  do Item": concludes the item or
    // offers to reverse it.
    StatusActionResult toggleItem(int item, const QDate& date);
    // "Informar a Data da Entrega": the delivery order and its items get the
    // date, or, when delivered, offers to reverse it.
    StatusActionResult deliveryDate(int codigo, const QDate& date);
    // "Autorizar a Execução do Projeto": the approval date and the planned
    // delivery `days` later, or the reversal of both.
    StatusActionResult approveProject(int codigo, const QDate& date, int days);

private:
    kit::db::Database& db_;
};

}  // namespace operations::serviceorders
