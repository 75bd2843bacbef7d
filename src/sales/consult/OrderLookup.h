// "Consulta de Vendas" (TF_Consvenda) without widgets: the orders listed
// for the occurrence report and what the chosen one writes into the report's
// fields. The report window offers its fields through OccurrenceReportFields,
// so the dialog never reaches into its widgets.
#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace kit::db {
class Transaction;
}

namespace sales::consult {

// The fields of "Boletim de Ocorrências" the look-up fills.
class OccurrenceReportFields {
public:
    virtual ~OccurrenceReportFields() = default;
    virtual void setOrderNumber(const QString& s) = 0;  // Edit1 "Nº do Pedido"
    virtual void setDate(const QDate& d) = 0;           // MaskEdit1 "Data"
    virtual void setClientCode(const QString& s) = 0;   // Edit2
    virtual void setClientName(const QString& s) = 0;   // Edit3
    virtual void setAddress(const QString& s) = 0;      // Edit4 "Endereço"
    virtual void setPhones(const QString& s) = 0;       // Edit7 "Telefones"
    virtual void setSeller(const QString& s) = 0;       // Edit5 "Vendedor"
    virtual void focusOrderNumber() = 0;
};

struct OrderChoice {
    QString number = QStringLiteral("0");
    QString clientCode, clientName, seller, address, phones;
    QDate date;
};

// The list's statements: all orders by number, or those whose client name or
// number holds the typed text.
enum class OrderLookupBy { All, Client, Number };
QString orderLookupSql(OrderLookupBy by);
QVariantMap orderLookupParams(OrderLookupBy by, const QString& text);

// What order `codigo` (0 or less: none chosen) writes. A client code with no
// client row gives an empty address and phones, never an earlier choice's.
OrderChoice orderChoice(kit::db::Transaction& tr, int codigo, const QDate& today = QDate::currentDate());

void writeChoice(const OrderChoice& c, OccurrenceReportFields& report);

}  // namespace sales::consult
