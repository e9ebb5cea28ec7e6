#pragma once

#include "MachineSources.h"

#include <QString>

// Who and what this machine is. Every function may run on any thread.

// The host name; empty when it cannot be read.
QString BilgisayarAdiAl();

// The name of the user running the program; empty when it cannot be read.
QString KullaniciAdiAl();

// The first IPv4 address of an interface that is up and not the loopback, dotted;
// "127.0.0.1" when there is none.
QString YerelIpAl();

// The hardware address of the first network adapter, in name order and leaving out the
// loopback, whose address is not all zeros, as "XX-XX-XX-XX-XX-XX". When every adapter has a
// zero address that zero address; without any adapter an empty text.
QString MacAdresiAl(const MachineSources &sources = {});

// The serial number of the first physical disk in name order (removable drives, CD drives
// and virtual block devices do not count), upper case, blanks kept; empty when that disk
// reports none.
QString DiskSeriNoAl(const MachineSources &sources = {});

// The key under which the server knows this computer: the trimmed disk serial, else the
// trimmed adapter address, with every blank removed; then replaced by its alias when the
// alias table of the client settings file lists it (exact, case-sensitive). Never throws;
// empty when nothing could be read.
QString BilgisayarIdAl(const MachineSources &sources = {});
