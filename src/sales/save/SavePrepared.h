// What the save's stages hand each other: the parameter values it reads,
// the prepared items, the totals and the facts of the client, seller and
// architect. Private to the save's units.
#pragma once

#include "sales/save/SalesSave.h"
#include "sales/save/StoredItemLinks.h"

#include <QDate>
#include <QVariant>
#include <QVariantMap>
#include <map>
#include <utility>

namespace sales::save {

// PARAM columns the save reads besides the form's SalesParams.
struct SaveParamValues {
    sales::DiscountBands bands;
    double ipi = 0, indFrete = 0;
    Money vlFrete;
    QString docie;
    int nDiasLim = 0;
};

// A product of the catalogue as the save needs it (read once per save).
struct SaveProduct {
    bool found = false;
    QString kind;  // LINHA
    double loss = 0, commission = 0, commission1 = 0;
    QVariant group;  // GRUPO
};

// An instalment of the user's plan as the work table X_PARCETEMP holds it.
struct PlanRow {
    int parcela = 0;
    QDate due;
    Money value;
    QString form;
};

// The user's plan, read once per save: the check against the document, the
// header's CF and the receivables all take it from here.
struct UserPlan {
    std::vector<PlanRow> rows;
    Money total;  // what the rows add up to (sum(VALOR))
};
UserPlan readUserPlan(kit::db::Transaction& tr, int user);

struct SalesSave::Item {
    qint64 cod1 = 0;
    qint64 storedKey = 0;  // I_VENDAS: the stored item it came from, if any
    QString mark;          // TIPO_ITEM: "G" when that item is in production
    QString productCode;
    QVariant group;  // GRUPO of the scratch row
    int itemServ = 0;
    SaveItem it;
    int cod2 = 0;
    Money newTotal;
    bool takesPart = false;
    bool changed = false;  // the scratch row needs writing
};

struct SalesSave::Prepared {
    SaveParamValues pv;
    std::vector<Item> items;
    std::map<int, SaveProduct> products;
    // The catalogue row of an item's product; null when the code is not a
    // number or the product is no longer in the catalogue.
    const SaveProduct* productOf(const Item& i) const
    {
        bool numeric = false;
        const int product = i.productCode.toInt(&numeric);
        const auto found = numeric ? products.find(product) : products.end();
        return found == products.end() || !found->second.found ? nullptr : &found->second;
    }
    // the client row
    QString clientCpf, clientSpecial;
    // the seller (FUNCIONARIOS by name)
    QString sellerCode, sellerName;
    double sellerIdcomi = 0, sellerMj = 0;
    QString sellerTbes;
    // the RT-table firm's TAB_RT row for the document's index (null: none)
    QVariant tableRt;
    // the architect (ARQUITETO by name)
    QString architectCode;
    // totals as the form will show them
    Money sales, freight, grand, commission, rtSum, rt;
    double discountPercent = 0;
    // the document
    int code = 0;
    std::int64_t contract = 0;
    // An altered budget's CONTRATO as stored, read with its TIPO under the
    // lock.
    QVariant storedContract;
    // An altered document's stored items, read once under the lock: the
    // credits check, the items in production and the links kept.
    StoredItemLinks stored;
    UserPlan plan;
    // commission and RT still to distribute (c and a)
    Money c, a, a0;
    bool cheque = false;
    QString cashFormCode, instalmentFormCode;
    bool cashFormCheque = false;
    bool instalmentFormCheque = false;
    Money headerValue;  // MOVIMENTO.VALOR as this save wrote it
};

// Firms with rules of their own in the save (the company's CNPJ).
namespace savefirms {
inline const QString kRtTable = QStringLiteral("90.000.002/0001-02");
inline const QString kIdcomi3 = QStringLiteral("90.000.003/0001-03");
inline const QString kIdcomi4 = QStringLiteral("90.000.004/0001-04");
inline const QString kIdcomi5 = QStringLiteral("90.000.005/0001-05");
inline const QString kIdcomi6 = QStringLiteral("90.000.006/0001-06");
inline const QString kIdcomi7 = QStringLiteral("90.000.007/0001-07");
inline const QString kFreight9 = QStringLiteral("90.000.009/0001-09");
inline const QString kFreight14 = QStringLiteral("90.000.014/0001-14");
inline const QString kFreight15 = QStringLiteral("90.000.015/0001-15");
inline const QString kFreight19 = QStringLiteral("90.000.019/0001-19");
inline const QString kNoCommissionRows = QStringLiteral("90.000.021/0001-21");
inline const QString kMajoration = QStringLiteral("90.000.001/0001-01");
}  // namespace savefirms

// A payment form by its name (TABDESH.DESCRI): its code as text, and whether
// its receipts are cheques. Empty when the name is blank or unknown.
std::pair<QString, bool> paymentForm(kit::db::Transaction& tr, const QString& name);

// A text cut to its column's width.
inline QVariant fitText(const QString& s, int width)
{
    return s.left(width);
}

}  // namespace sales::save
