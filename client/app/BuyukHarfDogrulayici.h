#pragma once

#include <QValidator>

// Turns every letter typed into an edit into upper case as it is typed, the way the
// designed edits with upper-case input behave. Casing is the same in every locale ("i"
// gives "I"), as the records on the server are stored.
class BuyukHarfDogrulayici : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
