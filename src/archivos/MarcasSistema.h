// The marks Linux gives the file systems whose files state no real size (/proc, /sys), as statfs
// reports them in f_type. Where the system's headers lack them (the WebAssembly build) they are
// Linux's own values, which no file there ever carries.
#pragma once

#include <sys/vfs.h>

#if __has_include(<linux/magic.h>)
#include <linux/magic.h>
#endif

#ifndef PROC_SUPER_MAGIC
#define PROC_SUPER_MAGIC 0x9fa0
#endif
#ifndef SYSFS_MAGIC
#define SYSFS_MAGIC 0x62656572
#endif
