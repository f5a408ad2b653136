#!/bin/sh
# Runs the program that follows, with its arguments, where it may mount a file system: the tests of
# a full and of a read-only disk mount small ones. Root runs it as it is; another user runs it as
# root of a user and mount namespace of its own, whose mounts go when it ends, where the system
# allows that, and else as it is, so that those tests fail with their reason.
if [ "$(id -u)" != 0 ] && unshare --user --map-root-user --mount true 2>/dev/null; then
  exec unshare --user --map-root-user --mount "$@"
fi
exec "$@"
