// The bytes ordwell-cli writes for a config: the reference for the page.
// The program runs from a folder of its own, with the user's configuration
// folder there too, so no cfg_options.txt of a build or of the user can
// stand in for the defaults.
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

import { cliPath } from './paths.mjs';

export function makeReference() {
  const dir = mkdtempSync(join(tmpdir(), 'ordwell-web-'));
  const cli = join(dir, 'ordwell-cli');
  copyFileSync(cliPath(), cli);
  const env = { ...process.env, XDG_CONFIG_HOME: join(dir, 'config') };
  let runs = 0;

  // optionsFile: a path, or null for the programs' defaults.
  function convert(inputFile, optionsFile) {
    const work = join(dir, String(runs++));
    mkdirSync(work);
    const input = join(work, basename(inputFile));
    copyFileSync(inputFile, input);
    const args = optionsFile ? ['--options', optionsFile, input] : [input];
    execFileSync(cli, args, { stdio: ['ignore', 'ignore', 'pipe'], env });
    return readFileSync(join(work, 'a_' + basename(inputFile)));
  }

  // What --compare prints, and whether it found the same settings (exit
  // status 0) or a difference (1).
  function compare(a, b, optionsFile) {
    const args = [...(optionsFile ? ['--options', optionsFile] : []), '--compare', a, b];
    const run = spawnSync(cli, args, { cwd: dir, env });
    if (run.status !== 0 && run.status !== 1) {
      throw new Error('ordwell-cli ' + args.join(' ') + ' failed: ' + run.stderr);
    }
    // The page shows the differences without the "--- A" / "+++ B" lines
    // that name the two files on the command line.
    const text = run.stdout.toString('utf8').replace(/^--- .*\n\+\+\+ .*\n/, '');
    return { text, same: run.status === 0 };
  }

  // The notes of --report for a config: [{ line, text }] where text is
  // "kind: input line ..." as the page shows it after the line number.
  function report(inputFile) {
    const run = spawnSync(cli, ['-q', '--report', '-o', join(dir, 'report-output.cfg'), inputFile]);
    if (run.status !== 0) throw new Error('ordwell-cli --report failed: ' + run.stderr);
    return run.stderr.toString('utf8').split('\n').filter((line) => line !== '').map((line) => {
      const found = /^.*?:(\d+): (.*)$/.exec(line);
      return { line: Number(found[1]), text: found[2] };
    });
  }

  return { convert, compare, report, cleanUp: () => rmSync(dir, { recursive: true, force: true }) };
}
