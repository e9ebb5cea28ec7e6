#pragma once

#include <QList>
#include <QString>

#include <span>
#include <variant>

struct TAcilisEkran;

// One field of a transfer object: its wire name ("F" + property) and its member.
template <class T> struct TransferField {
    using Member =
        std::variant<QString T::*, int T::*, double T::*, bool T::*, QList<TAcilisEkran> T::*>;
    const char *wireName;
    Member member;
};

// Field table entry whose wire name is the member's name with the F prefix.
#define VARNEL_FIELD(Class, name)                                                                  \
    TransferField<Class> {                                                                         \
        "F" #name, &Class::name                                                                    \
    }
