#pragma once

class Connection;
class ImageBox;

// Puts the server's picture of a stock item (ResimVer5, a JPEG) into `image`, on the
// user-interface thread, over the main connection checked with its message on. No picture
// on the server, or a stream shorter or longer than announced, leaves `image` as it was;
// an error while reading or decoding is shown in the plain box as "kind: message".
void ResimGetir(Connection &bagc, int stokno, ImageBox &image);
