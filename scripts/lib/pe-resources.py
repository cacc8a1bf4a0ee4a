#!/usr/bin/env python3
"""Reads a Windows program's resources the way the system does, from the file's own resource directory, and checks
its application manifest (RT_MANIFEST 1) and its version information (RT_VERSION): the manifest must declare per-monitor
DPI awareness, the common controls 6 and Windows 10 as a supported system; the version information must carry the
version and a copyright line.
    pe-resources.py PROGRAM.exe VERSION"""
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(image):
    """{type id: [bytes of each resource of that type]} from the image's resource directory."""
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<2xH12xH", image, pe + 4)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", image, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = []
    for i in range(sections):
        size, rva, _, raw = struct.unpack_from("<IIII", image, table + i * 40 + 8)
        spans.append((rva, size, raw))

    def offset(rva):
        for start, size, raw in spans:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA outside every section")

    base = offset(resource_rva)

    def entries(at):
        named, ids = struct.unpack_from("<12xHH", image, base + at)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", image, base + at + 16 + i * 8)
            yield name, target

    found = {}
    for type_id, names in entries(0):
        for _, languages in entries(names & 0x7FFFFFFF):
            for _, data in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + data)
                found.setdefault(type_id, []).append(image[offset(rva):offset(rva) + size])
    return found


def main(path, version):
    with open(path, "rb") as file:
        image = file.read()
    found = resources(image)
    problems = []
    manifests = found.get(RT_MANIFEST, [])
    if len(manifests) != 1:
        problems.append("%d manifests" % len(manifests))
    else:
        manifest = manifests[0].decode("utf-8")
        for needed in ("PerMonitorV2", "true/pm", "Microsoft.Windows.Common-Controls", WINDOWS_10, "asInvoker"):
            if needed not in manifest:
                problems.append("the manifest lacks " + needed)
    infos = found.get(RT_VERSION, [])
    if len(infos) != 1:
        problems.append("%d version resources" % len(infos))
    else:
        info = infos[0].decode("utf-16-le", errors="replace")
        for needed in ("LegalCopyright", "Copyright", "ProductVersion", version):
            if needed not in info:
                problems.append("the version information lacks " + needed)
    for problem in problems:
        print("%s: %s" % (path, problem), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
