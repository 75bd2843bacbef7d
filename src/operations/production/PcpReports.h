// The production plan's prints: the productivity report of the postings, its
// summary per service, the plan control lists and the blank worksheet, with
// the reads they print from.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QDate>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace operations::production {

// Minutes as "HH:MM" (125 → "02:05", 600 → "10:00").
QString hoursAndMinutes(int minutes);

// The postings of a period (both days), of one employee when given, by date.
QVector<QVariantMap> productivityRows(kit::db::Transaction& tr, QDate from, QDate to, std::optional<int> codexec);
// The same postings summed per service (sawing values included).
QVector<QVariantMap> summaryRows(kit::db::Transaction& tr, QDate from, QDate to, std::optional<int> codexec);

enum class ControlList { NotGenerated, Generated, Postings };
QVector<QVariantMap> controlRows(kit::db::Transaction& tr, ControlList which, QDate from, QDate to);

class TF_PCP_Rela1 : public kit::report::Report {
public:
    TF_PCP_Rela1(QVector<QVariantMap> rows, QDate from, QDate to, bool sawingInMl);

private:
    void start();
    void detailBeforePrint(kit::report::Band& band, bool& print);
    void summaryBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    double qtCerra_ = 0, qtAcaba_ = 0, qtSeUn_ = 0;
    int tCerra_ = 0, tAcaba_ = 0;
    kit::text::Money valor_;
    kit::report::Label *QRLabelCerra, *QRLabelTCerra, *QRLabelAcaba, *QRLabelSeUn, *QRLabelTAcaba, *QRLabelValor;
    kit::report::Label *QRSumCerra, *QRSumTCerra, *QRSumAcaba, *QRSumSeUn, *QRSumTAcaba, *QRSumValor;
};

class TF_Npcp_Lista : public kit::report::Report {
public:
    TF_Npcp_Lista(ControlList which, QVector<QVariantMap> rows, QDate from, QDate to);

private:
    kit::report::VariantRows rows_;
};

class TF_Pcp_Planilha : public kit::report::Report {
public:
    TF_Pcp_Planilha(QVariantMap plan, QVector<QVariantMap> lines, bool sawingInMl);

private:
    kit::report::VariantRows lines_;
};

class RelResumoPCP : public kit::report::Report {
public:
    RelResumoPCP(QVector<QVariantMap> rows, const QString& company, QDate from, QDate to, const QString& employee);

private:
    kit::report::VariantRows rows_;
};

}  // namespace operations::production
