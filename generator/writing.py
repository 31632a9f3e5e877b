"""What the generator's output survives: one writer at a time for a folder, the signals that
end a process (SIGTERM, SIGINT, SIGHUP) held while files are moved, so that a rollback is never
cut short, and standard output and standard error that may be closed, full or a broken pipe."""

import contextlib
import errno
import os
import signal
import sys

from registry import GenError

try:
    import fcntl
except ImportError:  # Windows: its folders cannot be locked; one writer is the caller's to keep
    fcntl = None

SIGNALS = [getattr(signal, n) for n in ("SIGTERM", "SIGINT", "SIGHUP") if hasattr(signal, n)]
HOLDS = hasattr(signal, "pthread_sigmask") and hasattr(signal, "sigpending")


class Interrupted(BaseException):
    """A signal that ends the run; it unwinds like an error, so that every rollback runs.
    written: it came once every file was in place."""

    def __init__(self, signum, written=False):
        super().__init__(signum)
        self.signum = signum
        self.written = written

    @property
    def name(self):
        return signal.Signals(self.signum).name


def on_signal(signum, frame):
    raise Interrupted(signum)


def catch_signals():
    for s in SIGNALS:
        signal.signal(s, on_signal)


def end_by(interrupted):
    """Ends the process by the signal that interrupted it, as its default action would, so
    that the caller sees which one it was."""
    if not HOLDS:  # Windows: no signal of its own ends a process the POSIX way
        return 128 + interrupted.signum
    for s in SIGNALS:
        signal.signal(s, signal.SIG_IGN)
    signal.signal(interrupted.signum, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, [interrupted.signum])
    os.kill(os.getpid(), interrupted.signum)
    return 128 + interrupted.signum  # in case it does not end the process


@contextlib.contextmanager
def signals_held():
    """Within the block the signals wait; checkpoint() turns one that came into Interrupted,
    at a point where the code can roll back. After a block that ends well they keep waiting,
    so that nothing can report the run as undone; one that came is then Interrupted, written."""
    if not HOLDS:
        yield
        return
    previous = signal.pthread_sigmask(signal.SIG_BLOCK, SIGNALS)
    completed = False
    try:
        yield
        completed = True
    finally:
        pending = set(signal.sigpending()) & set(SIGNALS)
        for s in pending:
            signal.sigtimedwait([s], 0)
        if not completed:
            signal.pthread_sigmask(signal.SIG_SETMASK, previous)
    if pending:
        raise Interrupted(min(pending), written=True)


def checkpoint():
    if HOLDS:
        pending = set(signal.sigpending()) & set(SIGNALS)
        if pending:
            raise Interrupted(min(pending))


@contextlib.contextmanager
def locked(folder):
    """The folder, made if missing, locked against every other generator writing to it. A
    failure within the block, or while waiting, removes the folders made here, as they were
    before."""
    while True:
        made = make_missing(folder)
        fd = None
        try:
            if fcntl:
                fd = os.open(folder, os.O_RDONLY | getattr(os, "O_DIRECTORY", 0))
                fcntl.flock(fd, fcntl.LOCK_EX)
                # A writer that made the folder and failed has removed it while this one waited.
                if not same_file(fd, folder):
                    continue
            yield
            return
        except BaseException:
            remove(made)
            raise
        finally:
            if fd is not None:
                os.close(fd)


def same_file(fd, path):
    try:
        here, there = os.fstat(fd), os.stat(path)
    except OSError:
        return False
    return (here.st_dev, here.st_ino) == (there.st_dev, there.st_ino)


def make_missing(path):
    """Makes path and the folders above it that are missing; the ones made, outermost first."""
    missing = []
    while path and not os.path.isdir(path):
        if os.path.lexists(path):
            raise OSError(errno.ENOTDIR, "it is not a directory", path)
        missing.append(path)
        parent = os.path.dirname(path)
        if parent == path:
            break
        path = parent
    made = []
    try:
        for folder in reversed(missing):
            try:
                os.mkdir(folder)
            except FileExistsError:
                continue  # another writer made it
            made.append(folder)
    except BaseException:
        remove(made)
        raise
    return made


def remove(folders):
    for folder in reversed(folders):
        try:
            os.rmdir(folder)
        except OSError:
            pass


def to_stdout(text):
    """Writes text on standard output; a closed, full or broken one is a GenError."""
    stream = sys.stdout
    if stream is None:
        raise GenError("cannot write to standard output: it is closed")
    try:
        stream.write(text)
        stream.flush()
    except (OSError, ValueError) as e:
        # Nothing more can reach it; the flush at exit must not fail again.
        try:
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, stream.fileno())
            os.close(null)
        except (OSError, ValueError):
            sys.stdout = None
        why = getattr(e, "strerror", None) or "it is closed"
        raise GenError(f"cannot write to standard output: {why}") from None


def to_stderr(line):
    """One line on standard error, if there is one: never on standard output instead."""
    stream = sys.stderr
    if stream is None:
        return
    try:
        stream.write(line + "\n")
        stream.flush()
    except (OSError, ValueError):
        pass
