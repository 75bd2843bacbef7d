// "Efetuar (Desconto/Acréscimo)  Em Linha": one percentage taken off (or,
// negative, added to) the unit price, the service increment and the total of
// chosen items of the document being edited: every item of a kind ("Todos",
// "Matéria Prima", "Revenda", "Serviço", "Mão de Obra"), those of one room,
// or the rows the seller marked by hand in the panel's grid.
//
// The hand marks live in the panel (a set of row keys), never in the item's
// MARCA column, which holds the product's brand.
#pragma once

#include "sales/tools/ToolOutcome.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace sales {

inline const QString kFoiFeitoMajoracao = QStringLiteral("Foi feito Majoração, não pode ser realizado esta operação");
inline const QString kOpcaoNaoAutorizadaLinha = QStringLiteral("Opção não autorizada...");
inline const QString kJaFoiRealizadoDesconto =
    QStringLiteral("Ja foi realizado Desconto ou Acréscimo para este orçamento, Deseja fazer outro?");
inline const QString kLinhaOrcamentoForaDeEdicao = QStringLiteral("Este orçamento não esta em edição");
inline const QString kDescontoNaoAutorizado = QStringLiteral("Desconto não autorizado");
inline const QString kItemNaoEmEdicao = QStringLiteral("Este item não esta em modo de edição.");
inline const QString kConfirmaDescontoLinha = QStringLiteral("Confirma efetuar o desconto/acréscimo...");
inline const QString kConfirmaDescontoAmbiente =
    QStringLiteral("Confirma efetuar o desconto/acréscimo [PARA ESTE AMBIENTE]");

// What the panel's menu entry checks before it opens, in the shop's order.
struct LineDiscountOpening {
    double majoration = 0;           // the header's IND_MJ
    bool rightLine = false;          // rights position 129
    bool rightIncreaseOnly = false;  // rights position 136
    QVariant maoDeObras;             // the header's MAODEOBRAS (null: never a line discount saved)
    QString vendaModo;
};
enum class LineDiscountGate { Refused, AskAnother, Open };
struct LineDiscountOpeningResult {
    LineDiscountGate gate = LineDiscountGate::Refused;
    QString refusal;
};
// Refused with its sentence; AskAnother when a line discount was saved
// already (the seller confirms kJaFoiRealizadoDesconto, then the edit mode is
// checked: lineDiscountModeRefusal).
LineDiscountOpeningResult lineDiscountOpening(const LineDiscountOpening& o);
QString lineDiscountModeRefusal(const QString& vendaModo);

// A user with only the increase right may not type a discount (p >= 0).
bool lineDiscountPercentRefused(bool rightIncreaseOnly, double percent);

// Which rows a confirm takes.
struct LineDiscountChoice {
    // "" none ticked (the marked rows), "T" "Todos", or a kind "1" … "4".
    QString kind;
    // The room of "Confirma Desconto/Acréscimo p/ Este Ambiente"; null for the
    // whole document. Marked rows are taken in every room.
    std::optional<QString> room;
    QSet<qint64> marked;
};

class LineDiscount {
public:
    LineDiscount(kit::db::Database& db, int user) : db_(db), user_(user) {}

    // The keys of the rows the choice takes, in the tools' order.
    QList<qint64> chosenRows(const LineDiscountChoice& c) const;
    // Applies `percent` to the chosen rows in one transaction; `rows` is the
    // number changed.
    ToolOutcome apply(const LineDiscountChoice& c, double percent) const;
    // The keys of the rows of one material ("Confirma Desconto/Acréscimo
    // p/Este Material" changes them all).
    QList<qint64> materialRows(const QString& productCode) const;

private:
    QList<qint64> chosenRows(kit::db::Transaction& tr, const LineDiscountChoice& c) const;

    kit::db::Database& db_;
    int user_;
};

}  // namespace sales
