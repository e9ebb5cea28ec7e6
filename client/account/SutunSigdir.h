#pragma once

class DataGrid;

// Widens every shown column whose header or values would be cut to its best fit; never
// narrows one. After the width rules, so that a designed or proportional width that is too
// narrow for the face in use does not cut amounts and dates.
void SutunlariSigdir(DataGrid &grid);
