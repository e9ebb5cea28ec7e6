#pragma once

#include <QString>

// The registration a session is bound to by the login: whose data the caller may see.
struct SessionUser {
    int userId = 0; // the user's record number (Sirano)
    QString computerId;
    int role = 0;              // MusteriTipi
    int customer = 0;          // a customer user's own customer
    int salesRep = 0;          // a sales representative's number
    bool allCustomers = false; // a representative who may work for every customer
    int customerInUse = 0;     // the customer the session works for (0: none chosen yet)

    bool isSalesRep() const { return role == 1 || role == 2; }
    bool operator==(const SessionUser &) const = default;
};
