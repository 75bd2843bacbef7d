// "Acompanhamento de Orçamento/Pedido": the installation comments kept from
// the entry forms. TF_Coloca1 (the order's) and TF_Coloca2 (the current
// item's) are opened by "Lançamento de Colocação"; TF_Coloca3 and TF_Coloca4
// are the same two opened by the entry form by work order, for the O.S. and
// its item. Each reads the order (or O.S.) and item from the form that
// opened it. In the item forms a master user may edit the history itself.
#pragma once

#include "operations/installation/InstallationComments.h"

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TF_Coloca1;
}

namespace operations::installation {

class TF_Coloca1 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Coloca1(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Coloca1() override;

    void GravarClick();
    const CommentTarget& target() const { return target_; }

    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;  // "Gravar", "Sair"
    std::unique_ptr<Ui::TF_Coloca1> ui;

protected:
    TF_Coloca1(QWidget* parent, const registers::Context& ctx, bool item, const QString& name);

private:
    registers::Context ctx_;
    CommentTarget target_;
    QString shown_;  // the history as shown after reading or writing it
    QString read_;   // the same as stored (a master's edit replaces only this)
};

// The current item's comments.
class TF_Coloca2 : public TF_Coloca1 {
    Q_OBJECT
public:
    explicit TF_Coloca2(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext())
        : TF_Coloca1(parent, ctx, true, QStringLiteral("TF_Coloca2"))
    {}
};

// The O.S.'s comments (from the entry form by work order).
class TF_Coloca3 : public TF_Coloca1 {
    Q_OBJECT
public:
    explicit TF_Coloca3(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext())
        : TF_Coloca1(parent, ctx, false, QStringLiteral("TF_Coloca3"))
    {}
};

// The O.S. item's comments.
class TF_Coloca4 : public TF_Coloca1 {
    Q_OBJECT
public:
    explicit TF_Coloca4(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext())
        : TF_Coloca1(parent, ctx, true, QStringLiteral("TF_Coloca4"))
    {}
};

}  // namespace operations::installation
