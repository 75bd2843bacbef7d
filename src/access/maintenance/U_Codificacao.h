// "Atualizar todas as Codificaçoes" (instance F_Codificacao): the counters of
// CODIFICADOR, each box rebuilding its counters from the highest key in use.
// Opened by Utilitários > "Parametro de Codificações" (right 95), an item the
// menu keeps hidden.
#pragma once

#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QCheckBox;

namespace kit::ui {
class RealEdit;
}

namespace Ui {
class TF_Codificacao;
}

namespace admin::maintenance {

class TF_Codificacao;
inline kit::ui::FormGlobal<TF_Codificacao> F_Codificacao;

class TF_Codificacao : public QDialog {
    Q_OBJECT
public:
    explicit TF_Codificacao(QWidget* parent = nullptr);
    ~TF_Codificacao() override;

    // Ck1 .. Ck16
    QCheckBox* box(int n) const;
    // The edit of a counter column.
    kit::ui::RealEdit* counterEdit(const QString& column) const { return edits_.value(column); }
    void BitBtn1Click();

    std::unique_ptr<Ui::TF_Codificacao> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showStored();

    QList<QCheckBox*> boxes_;
    QHash<QString, kit::ui::RealEdit*> edits_;
    QHash<QString, QString> shownText_;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Codificacao> global_{F_Codificacao, this};
};

}  // namespace admin::maintenance
