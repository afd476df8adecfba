# Sourced by the build scripts, with $root the repository: the build's
# date is the last commit's (SOURCE_DATE_EPOCH, which CMake's timestamps and
# dpkg-deb honour), so two builds of one commit are identical. A date set
# by the caller stays; outside a git checkout the build takes today's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && epoch="$(git -C "$root" log -1 --format=%ct 2>/dev/null)"; then
    export SOURCE_DATE_EPOCH="$epoch"
fi
