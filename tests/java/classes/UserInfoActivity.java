package com.brackmoor.tivra;

/** The photo picker's end, for the tests. */
class UserInfoActivity {
  native void camaraResult(byte[] photo, int length);
}
