#!/usr/bin/env python3
"""resident-section.py PID FILE-PART SECTION: how many KiB of SECTION of the
first file mapped by process PID whose path holds FILE-PART are in the
process's page tables, and the section's size in KiB: "resident size"."""
import re
import struct
import subprocess
import sys

pid, part, section = int(sys.argv[1]), sys.argv[2], sys.argv[3]
PAGE = 4096
maps, path = [], None
with open("/proc/%d/maps" % pid) as f:
    for line in f:
        p = line.split()
        if len(p) >= 6 and part in p[5] and (path is None or p[5] == path):
            path = p[5]
            start, end = (int(x, 16) for x in p[0].split("-"))
            maps.append((start, end, int(p[2], 16)))
if path is None:
    sys.exit("no mapping of %s" % part)
offset = size = None
for line in subprocess.run(["readelf", "-SW", path], capture_output=True, text=True, check=True).stdout.splitlines():
    m = re.match(r"\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+([0-9a-f]+)\s+([0-9a-f]+)", line)
    if m and m.group(1) == section:
        offset, size = int(m.group(2), 16), int(m.group(3), 16)
if offset is None:
    sys.exit("%s has no section %s" % (path, section))
resident = 0
with open("/proc/%d/pagemap" % pid, "rb") as pagemap:
    for start, end, file_offset in maps:
        for address in range(start, end, PAGE):
            at = file_offset + (address - start)
            if at + PAGE <= offset or at >= offset + size:
                continue
            pagemap.seek(address // PAGE * 8)
            resident += struct.unpack("<Q", pagemap.read(8))[0] >> 63
print(resident * PAGE // 1024, size // 1024)
