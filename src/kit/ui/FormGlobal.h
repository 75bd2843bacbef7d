// Global form instances. Some forms are reached by others through a global
// name (`F_Abertura`, `F_Vendas`): a picker writes its choice straight into
// the form that opened it. The global holds the form while it exists and is
// null otherwise.
//
//   // U_Vendas.h
//   class TF_Vendas;
//   inline kit::ui::FormGlobal<TF_Vendas> F_Vendas;
//   class TF_Vendas : public QDialog {
//       ...
//       kit::ui::FormGlobalBinding<TF_Vendas> global_{F_Vendas, this};
//   };
//
//   if (F_Vendas) F_Vendas->ui->Edit2->setText(code);
#pragma once

#include <QtGlobal>

namespace kit::ui {

template <class F>
class FormGlobalBinding;

template <class F>
class FormGlobal {
public:
    F* get() const { return form_; }
    F* operator->() const
    {
        Q_ASSERT_X(form_, "FormGlobal", "the form does not exist");
        return form_;
    }
    F& operator*() const { return *operator->(); }
    explicit operator bool() const { return form_ != nullptr; }

private:
    friend class FormGlobalBinding<F>;
    F* form_ = nullptr;
};

// A member of the form: sets the global when the form is built and clears it
// when the form is destroyed. When a second instance is built while the first
// lives, the global points at the newer one (the old forms overwrote the
// variable the same way) and the older one's end leaves it alone.
template <class F>
class FormGlobalBinding {
public:
    FormGlobalBinding(FormGlobal<F>& global, F* form) : global_(global), form_(form) { global_.form_ = form; }
    ~FormGlobalBinding()
    {
        if (global_.form_ == form_)
            global_.form_ = nullptr;
    }
    FormGlobalBinding(const FormGlobalBinding&) = delete;
    FormGlobalBinding& operator=(const FormGlobalBinding&) = delete;

private:
    FormGlobal<F>& global_;
    F* form_;
};

}  // namespace kit::ui
