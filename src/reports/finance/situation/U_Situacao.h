// "Situação Financeira": opened from the statement's "&Situação" with its
// period; "Processar" works out every figure, "Imprimir" prints the screen.
#pragma once

#include "reports/finance/situation/FinancialSituation.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <memory>
#include <optional>

namespace kit::db {
class Database;
}
namespace Ui {
class TF_Situacao;
}
class QLabel;
class QProgressBar;

namespace reports::situation {

struct SituacaoContext {
    kit::db::Database* db = nullptr;
    QString company;
    QDate today;
    QDate from;  // the statement form's period
    QDate to;
    QString fromText;  // as typed there
    QString toText;
    std::optional<int> preprintedHeader;  // pre-printed paper: the blank header's height
};

class TF_Situacao : public QDialog {
    Q_OBJECT

public:
    explicit TF_Situacao(SituacaoContext ctx, QWidget* parent = nullptr);
    ~TF_Situacao() override;

    void BitBtn1Click();  // "Processar"
    void BitBtn2Click();  // "Imprimir"

    // The value labels' texts by name, as the print copies them.
    QMap<QString, QString> shownTexts() const;

    std::unique_ptr<Ui::TF_Situacao> ui;

private:
    struct Figure {
        QLabel* label;
        QProgressBar* gauge;
        Money SituationFigures::*value;
    };
    QVector<Figure> figures_;
    SituacaoContext ctx_;
};

}  // namespace reports::situation
